// Fires when the progress changed by more than progressAmountPerSecondToTrigger within one window of
// `period` seconds (the threshold is compared with the change summed over the window, not divided by
// time), at most once per cooldownDelay. Without respectDirection the size of each frame's change is
// summed; with it the signed change, and a threshold of 0 or below asks for a fall below it.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class TriggerEventOnSuddentProgressChange : public engine::Behaviour {
    PP_TYPE(TriggerEventOnSuddentProgressChange, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    engine::Handle<ProgressProvider> progressProvider;
    float lastFrameProgress = 0;
    float progressAmountPerSecondToTrigger = 0;
    float cooldownDelay = 0;
    float period = 0.5f;
    bool respectDirection = false;
    float accumulatedTime = 0;
    float accumulatedProgress = 0;
    float lastTriggerTimestamp = 0;

    // One frame's check (the per-frame hook).
    void check();

    static void describe(engine::TypeBuilder<TriggerEventOnSuddentProgressChange>& t);

  protected:
    void onEnable() override;
    void update() override { check(); }
};
