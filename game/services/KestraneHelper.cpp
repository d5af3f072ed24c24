/*
 * Turns the game's level events into publisher notifications. Starts and completions run as tasks
 * that wait a frame, check that the SDK is ready and, if it is not, start one second attempt with
 * allowRetry false. Failures skip the task and are checked on the spot.
 */
#include "game/services/KestraneHelper.h"

#include "engine/log/log.h"
#include "engine/services/publisher_sdk.h"
#include "game/services/KestraneApiWrapper.h"

bool KestraneHelper::isKestraneReady() {
    return engine::PublisherSdk::isReady();
}

void KestraneHelper::onLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                    int specialLevelIndex) {
    startTask(doOnLevelStarted(index, isSpecial, specialLevelPackName, specialLevelIndex, true));
}

// The pack name is taken by value because the task outlives the call that started it; a reference
// could dangle after the first co_await.
engine::Task KestraneHelper::doOnLevelStarted(int index, bool isSpecial, std::string specialLevelPackName,
                                              int specialLevelIndex, bool allowRetry) {
    co_await engine::nextFrame();
    if (isKestraneReady()) {
        engine::Log::info("Issuing level start analytics " + specialLevelPackName + std::to_string(index));
        // The info line above is written for special levels too. Since the wrapper is not called
        // for them, a pending avoidIssuingStartEventNextTime stays set until the next ordinary
        // start.
        if (!isSpecial) KestraneApiWrapper::notifyLevelStarted(index, nullptr);
    } else if (allowRetry) {
        engine::Log::info("Retrying level start analytics " + std::to_string(index));
        co_await engine::waitSeconds(kRetryDelaySeconds);
        // The second attempt waits a frame again before its check, and false stops it from
        // starting a third.
        startTask(doOnLevelStarted(index, isSpecial, specialLevelPackName, specialLevelIndex, false));
    } else {
        engine::Log::info("Unable to log level start");
    }
}

void KestraneHelper::onLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                                     int specialLevelIndex) {
    startTask(doOnLevelComplete(index, isSpecial, specialLevelPackName, specialLevelIndex, true));
}

engine::Task KestraneHelper::doOnLevelComplete(int index, bool isSpecial, std::string specialLevelPackName,
                                               int specialLevelIndex, bool allowRetry) {
    co_await engine::nextFrame();
    if (isKestraneReady()) {
        if (!isSpecial) KestraneApiWrapper::notifyLevelCompleted(index, [] {});
    } else if (allowRetry) {
        co_await engine::waitSeconds(kRetryDelaySeconds);
        startTask(doOnLevelComplete(index, isSpecial, specialLevelPackName, specialLevelIndex, false));
    }
}

// With the SDK not ready, the failure is dropped without a log line. The reason and the special
// level's name and index are ignored.
void KestraneHelper::onLevelFailed(int index, const std::string&, bool isSpecial, const std::string&, int) {
    if (isKestraneReady() && !isSpecial) KestraneApiWrapper::notifyLevelFailed(index, [] {});
}

PP_TYPE_IMPL(KestraneHelper)
