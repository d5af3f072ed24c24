/*
 * Watches a progress provider while the step is shown and advances the cut scene once the goal is
 * reached. Two sources feed checkLevelCompletion(): the periodic monitor, which asks for a delayed
 * finish, and a finger release, which asks for an immediate one. That method keeps at most one
 * finishing task, and the task tests the goal again before it advances. levelCompletionTriggered
 * closes the whole path after the first success.
 */
#include "game/guidepoints/GuideCutScene.h"

#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/GuidePoint.h"

void GuideCutScene::describe(engine::TypeBuilder<GuideCutScene>& t) {
    t.field("levelCompletionTriggered", &GuideCutScene::levelCompletionTriggered)
        .field("progressProvider", &GuideCutScene::progressProvider)
        .field("progressToFinish", &GuideCutScene::progressToFinish)
        .field("guidePointsToActivate", &GuideCutScene::guidePointsToActivate)
        .field("avoidDelayIfTouchUpAndProgressAchieved",
               &GuideCutScene::avoidDelayIfTouchUpAndProgressAchieved)
        .field("allowAdvanceByProgressProvider", &GuideCutScene::allowAdvanceByProgressProvider)
        .operation("setAllowAdvanceByProgressProvider", &GuideCutScene::setAllowAdvanceByProgressProvider);
}

void GuideCutScene::awake() {
    CutScene::awake();
    for (const engine::Handle<GuidePoint>& handle : guidePointsToActivate)
        if (GuidePoint* guidePoint = handle.get()) guidePoint->gameObject().setActive(true);
}

void GuideCutScene::start() {
    CutScene::start();
    Level* chainLevel = level.get();
    // Without a level the step neither listens to touches nor monitors its goal.
    if (!chainLevel) return;
    if (Vimbel::InputManager* hub = chainLevel->inputManager.get())
        touchConnection_ = hub->addTouchToggleListener([this](bool down) { handleTouchToggled(down); }, this);
    startTask(monitorCutSceneCompletion());
}

void GuideCutScene::onDisable() {
    touchConnection_.disconnect();
}

bool GuideCutScene::canComplete() {
    ProgressProvider* provider = progressProvider.get();
    // Strictly below: with progressToFinish at 0.2 a progress of 0.2 is not enough, 0.19 is.
    return provider && provider->getProgress() < progressToFinish;
}

engine::Task GuideCutScene::monitorCutSceneCompletion() {
    for (;;) {
        co_await engine::waitSeconds(kMonitorSeconds);
        co_await engine::endOfFrame();
        checkLevelCompletion(true);
    }
}

void GuideCutScene::handleTouchToggled(bool touchDown) {
    if (touchDown || !avoidDelayIfTouchUpAndProgressAchieved) return;
    startTask(doCheckAtEndOfFrame());
}

engine::Task GuideCutScene::doCheckAtEndOfFrame() {
    co_await engine::endOfFrame();
    checkLevelCompletion(false);
}

void GuideCutScene::checkLevelCompletion(bool delayBeforeFinish) {
    if (levelCompletionTriggered || !canComplete()) return;
    // Say a 1 s wait is running: the monitor's next check returns here, while a release stops the
    // wait and finishes at once. A finish that is already undelayed is left alone in both cases.
    if (finishing_.isRunning()) {
        // One pending wait at a time; only a release, which does not wait, takes over from a waiting one.
        if (delayBeforeFinish || !finishingDelayed_) return;
        finishing_.stop();
    }
    // Remembers which kind is running, since the next check decides by it whether it may take
    // over.
    finishingDelayed_ = delayBeforeFinish;
    finishing_ = startTask(doAdvanceCutSceneWithSuccess(delayBeforeFinish));
}

engine::Task GuideCutScene::doAdvanceCutSceneWithSuccess(bool delayBeforeFinish) {
    if (delayBeforeFinish) {
        if (ProgressProvider* provider = progressProvider.get()) {
            if (Level* chainLevel = level.get()) {
                chainLevel->setTransitioningToFinish(true);
                // Kept in a member because this task can be stopped during the wait; the one that
                // replaces it then knows there is a mark to take off.
                markedLevel_ = true;
            }
            co_await engine::waitSeconds(provider->delayBeforeFinish);
        }
        co_await engine::endOfFrame();
    }
    // An undelayed finish comes from a release whose check already ran at the end of the frame.
    if (!levelCompletionTriggered && canComplete() && allowAdvanceByProgressProvider) {
        // Set before advancing, so a check made while the chain moves on finds the step already
        // finished.
        levelCompletionTriggered = true;
        advanceCutSceneByProgressProvider();
        co_return;
    }
    // Reached only when the step did not advance; after a success the level keeps its mark.
    if (markedLevel_) {
        markedLevel_ = false;
        if (Level* chainLevel = level.get()) chainLevel->setTransitioningToFinish(false);
    }
}

PP_TYPE_IMPL(GuideCutScene)
