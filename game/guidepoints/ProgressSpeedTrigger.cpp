/*
 * Splits speed detection between a per-frame sampler and a timed tick: update adds up signed
 * changes of f, and tick compares the running total with the total it saw last. The total is not
 * reset between ticks, as only the difference matters. runningCoroutine links tick, which starts
 * the delayed switch-off, with cancelSwitchOff, which stops it.
 */
#include "game/guidepoints/ProgressSpeedTrigger.h"

#include "game/core/ProgressProvider.h"

void ProgressSpeedTrigger::describe(engine::TypeBuilder<ProgressSpeedTrigger>& t) {
    t.field("progressProvider", &ProgressSpeedTrigger::progressProvider)
        .field("lastTickGuideProgress", &ProgressSpeedTrigger::lastTickGuideProgress)
        .field("accumulatedProgress", &ProgressSpeedTrigger::accumulatedProgress)
        .field("lastFrameGuideProgress", &ProgressSpeedTrigger::lastFrameGuideProgress)
        .field("maxProgressPerTenthOfSecond", &ProgressSpeedTrigger::maxProgressPerTenthOfSecond);
}

void ProgressSpeedTrigger::start() {
    startTask(doTick());
}

void ProgressSpeedTrigger::update() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) return;
    const float f = 1 - provider->getProgress();
    if (f == lastFrameGuideProgress) return;
    accumulatedProgress += f - lastFrameGuideProgress;
    lastFrameGuideProgress = f;
}

void ProgressSpeedTrigger::onDisable() {
    // Disabling does not end tasks, so without this a pending switch-off could still fire after
    // the component is enabled again.
    cancelSwitchOff();
    setInRange(false);
}

void ProgressSpeedTrigger::tick() {
    const float previous = lastTickGuideProgress;
    const float current = accumulatedProgress;
    lastTickGuideProgress = current;
    // With previous still 0, the first tick only records a baseline. Otherwise the jump from 0 to
    // the initial f, which is 1 for a provider at 0, would count as speed.
    if (!(previous > 0)) return;
    // The difference is signed: a rise from 0.5 to 0.65 with a limit of 0.1 is fast, but a fall
    // from 0.65 to 0.5 counts as slow.
    const bool fast = current - previous > maxProgressPerTenthOfSecond;
    if (fast) {
        // Also while still in range: a switch-off scheduled by an earlier slow tick no longer applies.
        cancelSwitchOff();
        setInRange(true);
    } else if (inRange && !runningCoroutine.isRunning()) {
        runningCoroutine = startTask(doSwitchOff());
    }
}

void ProgressSpeedTrigger::cancelSwitchOff() {
    if (runningCoroutine.isRunning()) stopTask(runningCoroutine);
    runningCoroutine = {};
}

engine::Task ProgressSpeedTrigger::doTick() {
    for (;;) {
        co_await engine::waitSeconds(kTickSeconds);
        tick();
    }
}

engine::Task ProgressSpeedTrigger::doSwitchOff() {
    co_await engine::waitSeconds(kSwitchOffDelaySeconds);
    setInRange(false);
}

PP_TYPE_IMPL(ProgressSpeedTrigger)
