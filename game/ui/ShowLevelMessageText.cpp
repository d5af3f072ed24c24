/*
 * Shows one message at a time as a copy of a shared template, placed in the HUD's safe area.
 * showText removes the previous copy, finds the HUD if none is known and fills a new copy;
 * onDisable lets go of the current copy and shrinks it away.
 */
#include "game/ui/ShowLevelMessageText.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/ui/AlertWiggleButton.h"
#include "game/ui/SafeArea.h"

void ShowLevelMessageText::showText(const std::string& message) {
    text = message;
    // Removed at once rather than shrunk, so the old and new messages never overlap.
    if (LevelMessageText* shown = instance.get()) engine::destroyImmediate(&shown->gameObject());
    instance = nullptr;
    // The HUD found is kept for later messages and searched for again only once the handle is
    // empty.
    if (!ui.get()) {
        Level* level = TransformExtensionsPR::findLevelParent(&transform());
        engine::Handle<UIManager> hud;
        if (level) hud = dynamic_cast<UIManager*>(level->levelUi.get());
        ui = hud;
    }
    // The safe area's inner rectangle; in the shared HUD the SafeArea object is that rectangle itself.
    SafeArea& safe = *ui->safeArea;
    engine::RectTransform& area = safe.safeAreaTransform ? *safe.safeAreaTransform : *safe.rectTransform;
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->levelMessageText.get() : nullptr;
    if (!prefab) throw engine::MissingReferenceError("PrefabRefs has no levelMessageText template");
    engine::GameObject* copy = engine::instantiate(*prefab, &area.transform());
    LevelMessageText* label = copy ? copy->getComponent<LevelMessageText>() : nullptr;
    instance = label;
    // Goes through the handle so that a template without a LevelMessageText fails here as a
    // missing reference.
    label = &*instance;
    label->setText(message);
    // A template that brings its own wiggle does not get a second one.
    if (!copy->getComponent<AlertWiggleButton>()) copy->addComponent<AlertWiggleButton>();
}

void ShowLevelMessageText::onDisable() {
    LevelMessageText* shown = instance.get();
    // Forgotten before it shrinks, so a showText during those 0.25 s leaves the departing message
    // alone.
    instance = nullptr;
    if (!shown) return;
    engine::GameObject* object = &shown->gameObject();
    if (auto* wiggle = object->getComponent<AlertWiggleButton>()) wiggle->setEnabled(false);
    engine::tween::scale(&object->transform(), 0.f, kShrinkSeconds);
    engine::destroy(object, kShrinkSeconds);
}

PP_TYPE_IMPL(ShowLevelMessageText)
