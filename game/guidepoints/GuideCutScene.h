// The playable step of a character puzzle: while it is shown the player drags guide points and a progress
// provider measures how far the puzzle still is from its goal. The goal counts as reached while the
// provider's progress is below progressToFinish. About every 0.25 s (at the end of the frame) the step
// checks the goal; when it is reached it marks the level as transitioning to finish, waits the provider's
// delayBeforeFinish, checks once more at the end of a frame and advances the chain. A finger released on
// a reached goal checks at the end of that frame and advances without the wait.
//
// At most one finishing wait is pending: a check that sees the goal while one waits starts nothing, and a
// finger release replaces a waiting one. A wait that ends without advancing (the goal was lost, or
// advancing by the goal is not allowed) takes its transitioning mark off the level again. The step
// advances by its goal once. Its hide step replaces the base's, so activationListeners fire only when it is
// shown; a step shown again is not restarted (no new monitoring, no new touch subscription).
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/CutScene.h"

class GuidePoint;
class ProgressManager;
class ProgressProvider;

class GuideCutScene : public CutScene {
    PP_TYPE(GuideCutScene, CutScene)
  public:
    static constexpr float kMonitorSeconds = 0.25f;

    bool levelCompletionTriggered = false;
    engine::Handle<ProgressProvider> progressProvider;
    float progressToFinish = 0.2f;
    // Shown when the step is created.
    std::vector<engine::Handle<GuidePoint>> guidePointsToActivate;
    bool avoidDelayIfTouchUpAndProgressAchieved = true;
    bool allowAdvanceByProgressProvider = true;

    static void describe(engine::TypeBuilder<GuideCutScene>& t);

    // The provider's progress is below progressToFinish; false without a provider.
    virtual bool canComplete();
    void setAllowAdvanceByProgressProvider(bool b) { allowAdvanceByProgressProvider = b; }
    // Checks the goal every 0.25 s of scaled time, at the end of the frame, while the step is shown.
    engine::Task monitorCutSceneCompletion();
    // The step draws no progress bar of its own.
    ProgressManager* getProgressManager() { return nullptr; }

    void handleTouchToggled(bool touchDown);
    // Starts the finishing wait when the goal is reached (see the class comment).
    void checkLevelCompletion(bool delayBeforeFinish);
    // Whether a finishing wait is pending.
    bool isFinishing() const { return finishing_.isRunning(); }

  protected:
    void awake() override;
    void start() override;
    void onDisable() override;

  private:
    engine::Task doAdvanceCutSceneWithSuccess(bool delayBeforeFinish);
    engine::Task doCheckAtEndOfFrame();

    engine::Connection touchConnection_;
    engine::TaskHandle finishing_;
    bool finishingDelayed_ = false;
    // This step put the level's transitioning mark on and has not taken it off.
    bool markedLevel_ = false;
};
