/*
 * Reads the language models straight from the screen's prefab, so no screen has to be created to
 * find the right flag; a click then instantiates that same prefab. The flag is chosen once at
 * start and does not follow a later change of language by itself.
 */
#include "game/ui/LanguageIconButton.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"

void LanguageIconButton::describe(engine::TypeBuilder<LanguageIconButton>& t) {
    t.field("languageUiPrefab", &LanguageIconButton::languageUiPrefab)
        .field("flagImage", &LanguageIconButton::flagImage)
        .operation("handleClick", &LanguageIconButton::handleClick);
}

void LanguageIconButton::start() {
    engine::GameObject* prefab = languageUiPrefab.get();
    LanguageUI* screen = prefab ? prefab->getComponent<LanguageUI>() : nullptr;
    engine::Image* flag = flagImage.get();
    if (!screen || !flag) return;
    // The loop runs to the end, so of two models for the selected locale the later one gives the
    // flag.
    for (const engine::Handle<LanguageModel>& model : screen->languageModels)
        if (LanguageModel* m = model.get(); m && m->isLocaleSelected()) flag->sprite = m->image.get();
}

void LanguageIconButton::handleClick() {
    if (engine::GameObject* prefab = languageUiPrefab.get()) engine::instantiate(*prefab);
}

PP_TYPE_IMPL(LanguageIconButton)
