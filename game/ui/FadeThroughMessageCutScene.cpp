/*
 * Creates the message screen from a prefab, fills it in and schedules the next cut-scene step. The
 * same duration goes to the screen and to the chain, so the chain moves on at about the time the
 * screen begins to hide.
 */
#include "game/ui/FadeThroughMessageCutScene.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/ui/FadeThroughMessageUI.h"

void FadeThroughMessageCutScene::describe(engine::TypeBuilder<FadeThroughMessageCutScene>& t) {
    t.field("title", &FadeThroughMessageCutScene::title)
        .field("substitle", &FadeThroughMessageCutScene::substitle)
        .field("duration", &FadeThroughMessageCutScene::duration);
}

void FadeThroughMessageCutScene::initialize() {
    startTask(doShowMessage());
}

engine::Task FadeThroughMessageCutScene::doShowMessage() {
    co_await engine::nextFrame();
    PrefabRefs* refs = PrefabRefs::Instance();
    Level* owner = TransformExtensionsPR::findLevelParent(&transform());
    if (refs && refs->fadeThroughMessageUi) {
        engine::Transform* parent = owner ? &owner->transform() : nullptr;
        if (engine::GameObject* copy = engine::instantiate(*refs->fadeThroughMessageUi.get(), parent))
            if (auto* screen = copy->getComponent<FadeThroughMessageUI>()) {
                // FadeThroughMessageUI::start() reads these fields, so they are set right after
                // creation, with no wait in between.
                screen->message = title;
                screen->subtitle = substitle;
                screen->duration = duration;
            }
    }
    // Kept outside the prefab check, so the chain goes on even when no message could be shown.
    advanceCutScene(duration);
}

PP_TYPE_IMPL(FadeThroughMessageCutScene)
