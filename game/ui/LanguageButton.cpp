#include "game/ui/LanguageButton.h"

#include "engine/localization/localization_settings.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"

void LanguageButton::describe(engine::TypeBuilder<LanguageButton>& t) {
    t.field("flagImage", &LanguageButton::flagImage)
        .field("model", &LanguageButton::model)
        .field("checkmarkImage", &LanguageButton::checkmarkImage)
        .operation("handleClick", &LanguageButton::handleClick);
}

void LanguageButton::refresh() {
    setSelected(model->isLocaleSelected());
}

void LanguageButton::setSelected(bool b) {
    if (engine::Image* checkmark = checkmarkImage.get()) checkmark->gameObject().setActive(b);
}

void LanguageButton::handleClick() {
    const engine::Locale* locale = model->findLocale();
    if (!locale) return;
    engine::LocalizationSettings::setSelectedLocale(*locale);
    if (LanguageUI* screen = getComponentInParent<LanguageUI>()) screen->refresh();
}

PP_TYPE_IMPL(LanguageButton)
