/*
 * Builds the buttons from languageModels at start and keeps handles to them, so that a click in
 * one button can redraw them all through refresh(). Closing starts this screen's own hiding first
 * and then looks for a settings dialog to close along with it.
 */
#include "game/ui/LanguageUI.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/util/TransformUtils.h"

void LanguageUI::describe(engine::TypeBuilder<LanguageUI>& t) {
    t.field("languageModels", &LanguageUI::languageModels)
        .field("languageButtonPrefab", &LanguageUI::languageButtonPrefab)
        .field("buttonContainer", &LanguageUI::buttonContainer)
        .operation("refresh", &LanguageUI::refresh);
}

void LanguageUI::start() {
    engine::GameObject* prefab = languageButtonPrefab.get();
    engine::Transform* container = buttonContainer.get();
    if (prefab && container) {
        // The buttons are created in list order, and an empty model handle still gets one.
        for (const engine::Handle<LanguageModel>& languageModel : languageModels) {
            engine::GameObject* created = engine::instantiate(*prefab, container->position(),
                                                              engine::Quaternion::identity(), container);
            LanguageButton* button = created ? created->getComponent<LanguageButton>() : nullptr;
            // An object without a LanguageButton stays in the container but is left out of
            // buttons, so refresh() does not reach it.
            if (!button) continue;
            button->model = languageModel;
            // A language without a flag picture keeps the template's own.
            if (engine::Image* flag = button->flagImage.get())
                if (LanguageModel* m = languageModel.get(); m && m->image) flag->sprite = m->image.get();
            buttons.push_back(button);
        }
    }
    // The base start runs last, when the buttons already exist, and also when the prefab or the
    // container is missing.
    UIManager::start();
}

void LanguageUI::refresh() {
    for (const engine::Handle<LanguageButton>& button : buttons)
        if (LanguageButton* b = button.get()) b->refresh();
}

void LanguageUI::hideAndDestroy() {
    UIManager::hideAndDestroy();
    // Finding no dialog is fine: this screen then closes alone.
    if (SettingsDialogUI* settings = TransformUtils::findInScene<SettingsDialogUI>(2))
        settings->hideAndDestroy();
}

PP_TYPE_IMPL(LanguageUI)
