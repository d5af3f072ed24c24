/*
 * Draws one language from its model and turns a click into a change of the selected locale. The
 * click does not touch the check mark itself: the mark follows when the LanguageUI above refreshes
 * its buttons, this one included.
 */
#include "game/ui/LanguageButton.h"

#include "engine/localization/localization_settings.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"
#include "game/ui/UIUtils.h"

void LanguageButton::describe(engine::TypeBuilder<LanguageButton>& t) {
    t.field("flagImage", &LanguageButton::flagImage)
        .field("model", &LanguageButton::model)
        .field("checkmarkImage", &LanguageButton::checkmarkImage)
        .field("nameText", &LanguageButton::nameText)
        .operation("handleClick", &LanguageButton::handleClick);
}

void LanguageButton::refresh() {
    const LanguageModel* language = model.get();
    // Without a model the label keeps the text it had, while the check mark is still switched off
    // below.
    if (language)
        if (engine::TextGraphic* label = nameText.get())
            UIUtils::setLocalizedText(&label->transform(), &language->localizedDisplayName,
                                      language->displayName, false);
    setSelected(language && language->isLocaleSelected());
}

void LanguageButton::setSelected(bool b) {
    if (engine::Image* checkmark = checkmarkImage.get()) checkmark->gameObject().setActive(b);
}

void LanguageButton::handleClick() {
    const LanguageModel* language = model.get();
    const engine::Locale* locale = language ? language->findLocale() : nullptr;
    if (!locale) return;
    engine::LocalizationSettings::setSelectedLocale(*locale);
    // The whole screen is refreshed because the button selected before must lose its mark as well.
    if (LanguageUI* screen = getComponentInParent<LanguageUI>()) screen->refresh();
}

PP_TYPE_IMPL(LanguageButton)
