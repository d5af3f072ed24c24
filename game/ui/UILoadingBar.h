// The loading screen's bar: a progress from 0 to 1 that the loader reports and that also grows with
// elapsed time (over loadingDuration) while updateProgressBasedOnElapsedTime is set. Reaching 1 finishes
// the bar once while finishWhenProgressReachedOne is set: its completion listeners hear it and a frame
// later the screen hides and destroys itself.
#pragma once

#include "engine/scene/event.h"
#include "engine/task/task.h"
#include "game/ui/UIManager.h"

class UILoadingBar : public UIManager {
    PP_TYPE(UILoadingBar, UIManager)
  public:
    static constexpr float kFinishHideSeconds = 0.1f;

    bool finishWhenProgressReachedOne = true;
    bool updateProgressBasedOnElapsedTime = true;
    float loadingDuration = 2;
    float progress = 0;
    bool finished = false;
    engine::Event<> completionListeners;

    static void describe(engine::TypeBuilder<UILoadingBar>& t);

    // Stores min(p, 1) (a value that is not a number counts as 0) and finishes the bar at 1 when
    // finishWhenProgressReachedOne is set.
    virtual void setProgress(float p);

  protected:
    void update() override;

  private:
    void applyProgress(float p);
    void finish();
    engine::Task doHideNextFrame();
};
