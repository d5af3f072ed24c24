/*
 * Runs a single task from start() that completes the loaded level without player input and moves
 * the game on. The level and the manager are looked up again at each stage instead of being held
 * across the waits, and each missing piece is skipped, except that without a manager the task ends
 * early.
 */
#include "game/ui/FadeThroughAndGoToNextLevelImmediately.h"

#include <exception>

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "game/core/GameManager.h"
#include "game/core/NoOpLevelCompletionHandler.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/UITransitionWithMessage.h"

void FadeThroughAndGoToNextLevelImmediately::describe(
    engine::TypeBuilder<FadeThroughAndGoToNextLevelImmediately>& t) {
    t.field("delay", &FadeThroughAndGoToNextLevelImmediately::delay)
        .field("duration", &FadeThroughAndGoToNextLevelImmediately::duration)
        .field("message", &FadeThroughAndGoToNextLevelImmediately::message);
}

void FadeThroughAndGoToNextLevelImmediately::start() {
    startTask(doFadeThrough());
}

namespace {

Level* loadedLevel() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->level.get() : nullptr;
}

}  // namespace

engine::Task FadeThroughAndGoToNextLevelImmediately::doFadeThrough() {
    // Added before the first wait, so the handler is in place by the time the level finishes.
    if (Level* level = loadedLevel()) level->gameObject().addComponent<NoOpLevelCompletionHandler>();
    co_await engine::nextFrame();
    co_await engine::waitSeconds(delay);

    // Looked up afresh because the level may have been replaced during the delay.
    if (Level* level = loadedLevel()) {
        level->playCompletionSfx = false;
        if (level->willInterceptComplete) {
            // A standard exception from the hook must not keep the level from finishing. Other
            // thrown types are not caught here.
            try {
                level->willInterceptComplete();
            } catch (const std::exception& e) {
                engine::Log::error(std::string("Error in the level's complete hook: ") + e.what(), this);
            }
        }
        level->finishLevelWithSuccess();
    }

    UITransitionWithMessage* messageTransition = nullptr;
    PrefabRefs* refs = PrefabRefs::Instance();
    if (!message.empty() && refs && refs->transitionWithMessage) {
        if (engine::GameObject* copy = engine::instantiate(*refs->transitionWithMessage.get()))
            messageTransition = copy->getComponent<UITransitionWithMessage>();
        if (messageTransition) {
            messageTransition->duration = duration;
            messageTransition->message = message;
        }
    }

    GameManager* manager = GameManager::Instance();
    if (!manager) co_return;
    manager->issueLevelCompletedAnalyticsEvent();
    // messageTransition is still null after an empty message, a missing prefab or a copy without
    // the component, and the plain transition is then used.
    manager->handleAdvanceLevel(true, true, false, true, messageTransition);
}

PP_TYPE_IMPL(FadeThroughAndGoToNextLevelImmediately)
