/*
 * Adds up the progress change frame by frame and invokes the listeners once the sum passes the
 * threshold and the cooldown has run out. onEnable takes the starting progress, then update calls
 * check() each frame, which measures against the previous frame and moves that baseline on. The
 * window's time, its sum and the time of the last firing live in fields, so they carry over from
 * frame to frame.
 */
#include "game/core/TriggerEventOnSuddentProgressChange.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/time/time.h"

void TriggerEventOnSuddentProgressChange::describe(
    engine::TypeBuilder<TriggerEventOnSuddentProgressChange>& t) {
    t.field("listeners", &TriggerEventOnSuddentProgressChange::listeners)
        .field("progressProvider", &TriggerEventOnSuddentProgressChange::progressProvider)
        .field("lastFrameProgress", &TriggerEventOnSuddentProgressChange::lastFrameProgress)
        .field("progressAmountPerSecondToTrigger",
               &TriggerEventOnSuddentProgressChange::progressAmountPerSecondToTrigger)
        .field("cooldownDelay", &TriggerEventOnSuddentProgressChange::cooldownDelay)
        .field("period", &TriggerEventOnSuddentProgressChange::period)
        .field("respectDirection", &TriggerEventOnSuddentProgressChange::respectDirection)
        .field("accumulatedTime", &TriggerEventOnSuddentProgressChange::accumulatedTime)
        .field("accumulatedProgress", &TriggerEventOnSuddentProgressChange::accumulatedProgress)
        .field("lastTriggerTimestamp", &TriggerEventOnSuddentProgressChange::lastTriggerTimestamp);
}

// The baseline is read again at each enabling, so progress made while the component was disabled
// does not arrive as one large jump. The window's time and sum are not reset here.
void TriggerEventOnSuddentProgressChange::onEnable() {
    if (ProgressProvider* provider = progressProvider.get())
        lastFrameProgress = provider->getProgress();
    else
        engine::Log::error("progressProvider is not set", this);
}

void TriggerEventOnSuddentProgressChange::check() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) {
        engine::Log::error("progressProvider is not set", this);
        return;
    }
    const float p = provider->getProgress();
    // For progress going 0.5, 0.4, 0.5 the two frames add up to 0.2 without respectDirection, but
    // cancel out to 0 with it.
    const float change = respectDirection ? p - lastFrameProgress : std::abs(p - lastFrameProgress);
    lastFrameProgress = p;
    accumulatedTime += engine::Time::deltaTime();
    accumulatedProgress += change;
    if (accumulatedTime > period) {
        // Subtracting the period instead of zeroing carries the overshoot into the next window:
        // with a period of 0.5, a time of 0.52 leaves 0.02. The sum is cleared after this frame's
        // change was added, so that change goes with the old window.
        accumulatedTime -= period;
        accumulatedProgress = 0;
    }
    const float threshold = progressAmountPerSecondToTrigger;
    // With respectDirection and a threshold of -0.2, a sum of -0.3 passes and -0.1 does not. Both
    // comparisons are strict, so a sum equal to the threshold does not fire.
    const bool passes = (!respectDirection || threshold > 0) ? accumulatedProgress > threshold
                                                             : accumulatedProgress < threshold;
    const float now = engine::Time::time();
    // A held-back trigger keeps its sum, so it can still fire after the cooldown if the same
    // window is running. As lastTriggerTimestamp starts at 0 by default, the first firing also
    // waits until game time exceeds cooldownDelay.
    if (!passes || !(now - lastTriggerTimestamp > cooldownDelay)) return;
    // The window and the timestamp are reset before the listeners run, so they already find an
    // empty window and a fresh cooldown.
    accumulatedTime = 0;
    accumulatedProgress = 0;
    lastTriggerTimestamp = now;
    listeners.invoke();
}

PP_TYPE_IMPL(TriggerEventOnSuddentProgressChange)
