/*
 * Delivers level and step events one frame after they are reported. Each public Notify method only
 * starts its matching doNotify coroutine and returns, so the caller never waits for the reporting.
 * The coroutine lets a frame pass, asks delivers(), and then calls the matching On method with the
 * same arguments. An event for which delivers() says no at that moment is dropped, not queued for
 * later.
 */
#include "game/services/AnalyticsHelper.h"

// Returns before OnLevelStepStarted is called, so a caller must not count on the event having gone
// out by the next statement.
void AnalyticsHelper::NotifyLevelStepStarted(int levelIndex, int stepIndex) {
    startTask(doNotifyLevelStepStarted(levelIndex, stepIndex));
}
void AnalyticsHelper::NotifyLevelStepFailed(int levelIndex, int stepIndex) {
    startTask(doNotifyLevelStepFailed(levelIndex, stepIndex));
}
void AnalyticsHelper::NotifyLevelStepComplete(int levelIndex, int stepIndex) {
    startTask(doNotifyLevelStepComplete(levelIndex, stepIndex));
}
void AnalyticsHelper::NotifyLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                         int specialLevelIndex) {
    startTask(doNotifyLevelStarted(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
void AnalyticsHelper::NotifyLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                                          int specialLevelIndex) {
    startTask(doNotifyLevelComplete(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
// The strings arrive by reference but are copied into the coroutine's by-value parameters here, so
// the caller may pass temporaries.
void AnalyticsHelper::NotifyLevelFailed(int index, const std::string& reason, bool isSpecial,
                                        const std::string& specialLevelPackName, int specialLevelIndex) {
    startTask(doNotifyLevelFailed(index, reason, isSpecial, specialLevelPackName, specialLevelIndex));
}
void AnalyticsHelper::NotifyLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                                         int specialLevelIndex) {
    startTask(doNotifyLevelSkipped(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
void AnalyticsHelper::NotifyLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                           int specialLevelIndex) {
    startTask(doNotifyLevelRestarted(index, isSpecial, specialLevelPackName, specialLevelIndex));
}
// Follows the same path as the other level events and applies no threshold of its own: the caller
// decides when failureCount is excessive.
void AnalyticsHelper::NotifyLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                                   const std::string& specialLevelPackName,
                                                   int specialLevelIndex) {
    startTask(doNotifyLevelExcessiveFailures(index, failureCount, isSpecial, specialLevelPackName,
                                             specialLevelIndex));
}

// Pattern for the doNotify coroutines: wait a frame, check, deliver. A new event needs the same
// three steps plus a Notify method that starts it.
engine::Task AnalyticsHelper::doNotifyLevelStepStarted(int levelIndex, int stepIndex) {
    co_await engine::nextFrame();
    // The check comes after the wait, so it is the state on the delivery frame that counts, not
    // the state when the event was reported.
    if (delivers()) OnLevelStepStarted(levelIndex, stepIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelStepFailed(int levelIndex, int stepIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelStepFailed(levelIndex, stepIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelStepComplete(int levelIndex, int stepIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelStepComplete(levelIndex, stepIndex);
}
// specialLevelPackName is taken by value because the coroutine outlives the Notify call; a
// reference could dangle once the frame has passed.
engine::Task AnalyticsHelper::doNotifyLevelStarted(int index, bool isSpecial,
                                                   std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelStarted(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelComplete(int index, bool isSpecial,
                                                    std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelComplete(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
// Both `reason` and the pack name are owned copies, needed for as long as the coroutine is
// suspended.
engine::Task AnalyticsHelper::doNotifyLevelFailed(int index, std::string reason, bool isSpecial,
                                                  std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelFailed(index, reason, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelSkipped(int index, bool isSpecial,
                                                   std::string specialLevelPackName, int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelSkipped(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
// Keep the string parameter by value here too, although OnLevelRestarted runs within this
// coroutine and can be given the copy directly.
engine::Task AnalyticsHelper::doNotifyLevelRestarted(int index, bool isSpecial,
                                                     std::string specialLevelPackName,
                                                     int specialLevelIndex) {
    co_await engine::nextFrame();
    if (delivers()) OnLevelRestarted(index, isSpecial, specialLevelPackName, specialLevelIndex);
}
engine::Task AnalyticsHelper::doNotifyLevelExcessiveFailures(int index, int failureCount, bool isSpecial,
                                                             std::string specialLevelPackName,
                                                             int specialLevelIndex) {
    co_await engine::nextFrame();
    // index and failureCount are the values from the time of the report; later failures during the
    // waited frame do not change them.
    if (delivers())
        OnLevelExcessiveFailures(index, failureCount, isSpecial, specialLevelPackName, specialLevelIndex);
}
