// In range while the watched progress moves fast. Every frame the change of f = 1 - value is added to
// accumulatedProgress; every 0.1 s of game time a tick compares the accumulated change since the previous
// tick with maxProgressPerTenthOfSecond. A fast tick switches the trigger on at once; the first slow tick
// after that schedules a switch-off 0.75 s later. At most one switch-off is pending: a later slow tick
// keeps the pending one, and any fast tick (or disabling) cancels it, so a switch-off scheduled before the
// progress sped up again never turns the trigger off. Disabling switches the trigger off; the tick chain
// starts once, when the component starts, and runs for the life of its object.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/ProgressTrigger.h"

class ProgressProvider;

class ProgressSpeedTrigger : public ProgressTrigger {
    PP_TYPE(ProgressSpeedTrigger, ProgressTrigger)
  public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kSwitchOffDelaySeconds = 0.75f;

    engine::Handle<ProgressProvider> progressProvider;
    float lastTickGuideProgress = 0;
    float accumulatedProgress = 0;
    float lastFrameGuideProgress = 0;
    float maxProgressPerTenthOfSecond = 0;
    // The pending switch-off, when there is one.
    engine::TaskHandle runningCoroutine;

    static void describe(engine::TypeBuilder<ProgressSpeedTrigger>& t);

    // One comparison of the speed since the previous tick.
    void tick();

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    engine::Task doTick();
    engine::Task doSwitchOff();
    void cancelSwitchOff();
};
