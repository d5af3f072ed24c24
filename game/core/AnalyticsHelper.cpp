/*
 * Pairs each public notify call with a private coroutine for the same event, started as a task on
 * this behaviour. No member queues the events: a pending one lives wholly in its coroutine's
 * frame, so several can wait side by side. After the wait the coroutine dispatches through a
 * virtual hook, so a subclass picks its events by overriding. An event therefore has three parts
 * whose parameters must be kept in step: the notify call, the coroutine and the hook.
 */
#include "game/core/AnalyticsHelper.h"

// Returns before the hook has run, so a caller cannot count on the hook's effects yet.
void AnalyticsHelper::notifyLevelStepStarted(int levelIndex, int stepIndex) {
    startTask(doNotifyLevelStepStarted(levelIndex, stepIndex));
}
void AnalyticsHelper::notifyLevelStepFailed(int levelIndex, int stepIndex) {
    startTask(doNotifyLevelStepFailed(levelIndex, stepIndex));
}
void AnalyticsHelper::notifyLevelStepComplete(int levelIndex, int stepIndex) {
    startTask(doNotifyLevelStepComplete(levelIndex, stepIndex));
}
// The name arrives by reference but the coroutine takes it by value, so it is copied during this
// call and the caller's string may change or go away afterwards.
void AnalyticsHelper::notifyLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                         int specialLevelIndex) {
    startTask(doNotifyLevelStarted(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
void AnalyticsHelper::notifyLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                                          int specialLevelIndex) {
    startTask(doNotifyLevelComplete(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
// Both strings, the reason and the pack name, are copied here for the coroutine.
void AnalyticsHelper::notifyLevelFailed(int index, const std::string& reason, bool isSpecial,
                                        const std::string& specialLevelPackName, int specialLevelIndex) {
    startTask(doNotifyLevelFailed(index, reason, isSpecial, specialLevelPackName, specialLevelIndex));
}
void AnalyticsHelper::notifyLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                                         int specialLevelIndex) {
    startTask(doNotifyLevelSkipped(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
void AnalyticsHelper::notifyLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                           int specialLevelIndex) {
    startTask(doNotifyLevelRestarted(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
// Passes failureCount on as given; what counts as excessive is decided by the caller.
void AnalyticsHelper::notifyLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                                   const std::string& specialLevelPackName,
                                                   int specialLevelIndex) {
    startTask(doNotifyLevelExcessiveFailures(index, failureCount, isSpecial, specialLevelPackName,
                                             specialLevelIndex));
}

engine::Task AnalyticsHelper::doNotifyLevelStepStarted(int levelIndex, int stepIndex) {
    co_await engine::nextFrame();
    // Checked after the wait, not before it, so that switching the forwarder off during that frame
    // still silences the event. A dropped event is not kept for a later try.
    if (delivers()) onLevelStepStarted(levelIndex, stepIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelStepFailed(int levelIndex, int stepIndex) {
    co_await engine::nextFrame();
    if (delivers()) onLevelStepFailed(levelIndex, stepIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelStepComplete(int levelIndex, int stepIndex) {
    co_await engine::nextFrame();
    if (delivers()) onLevelStepComplete(levelIndex, stepIndex);
}
// The name must stay a std::string value: a coroutine stores a reference parameter only as a
// reference, which could dangle once the caller's string is gone.
engine::Task AnalyticsHelper::doNotifyLevelStarted(int index, bool isSpecial,
                                                   std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    // The hook receives a reference to the coroutine's own copy, which ends with the task; an
    // override that needs the name longer must copy it. isSpecial is not tested here, so the name
    // and index are passed on for ordinary levels too.
    if (delivers()) onLevelStarted(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelComplete(int index, bool isSpecial,
                                                    std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) onLevelComplete(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
// The reason is held by value for the same cause as the pack name.
engine::Task AnalyticsHelper::doNotifyLevelFailed(int index, std::string reason, bool isSpecial,
                                                  std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) onLevelFailed(index, reason, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelSkipped(int index, bool isSpecial,
                                                   std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) onLevelSkipped(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelRestarted(int index, bool isSpecial,
                                                     std::string specialLevelPackName,
                                                     int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) onLevelRestarted(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                                             std::string specialLevelPackName,
                                                             int specialLevelIndex) {
    co_await engine::nextFrame();
    // The count is the one given at the call, even if more failures happen during the wait.
    if (delivers())
        onLevelExcessiveFailures(index, failureCount, isSpecial, specialLevelPackName, specialLevelIndex);
}

PP_TYPE_IMPL(AnalyticsHelper)
