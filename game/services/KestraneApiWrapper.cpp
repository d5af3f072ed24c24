/*
 * Wraps the publisher SDK's static calls with logging and, for the level notifications, with
 * exception handling. The five level methods differ only in the SDK function and texts they hand
 * to notifyLevel, which guards the caller's continuation with once() so that an SDK failure cannot
 * run it twice. A level start can be suppressed by a one-shot static flag. The ad queries,
 * setAdBeforeWin and trackEvent only write a log line, and the queries answer false.
 */
#include "game/services/KestraneApiWrapper.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/services/event_analytics.h"
#include "engine/services/publisher_sdk.h"

namespace {

// A continuation that runs at most once: the SDK may have run it before it threw.
std::function<void()> once(std::function<void()> action, std::shared_ptr<bool> ran) {
    // The flag is held through a shared_ptr because std::function copies its target: the copy
    // given to the SDK and the one kept by notifyLevel must see the same flag. It is set before
    // the action runs, so an action that throws is not run again by the catch blocks.
    return [action = std::move(action), ran = std::move(ran)] {
        if (*ran) return;
        *ran = true;
        action();
    };
}

}  // namespace

void KestraneApiWrapper::notifyLevel(SdkNotification notify, int64_t levelIndex, Action action,
                                     const char* callText, const char* errorText) {
    logInfo(callText, {std::to_string(levelIndex)});
    auto ran = std::make_shared<bool>(false);
    // Without an action the continuation stays empty, and wrapping it anyway would make the checks
    // below pass and call an empty function.
    std::function<void()> continuation = action ? once(action, ran) : std::function<void()>();
    try {
        // The continuation is passed as a copy, so the local one is still usable in the catch
        // blocks. After a normal return nothing here runs it; that is left to the SDK.
        notify(levelIndex, continuation, "");
    } catch (const std::exception& e) {
        logError(errorText, &e);
        if (continuation) continuation();
    } catch (...) {
        logError(errorText, nullptr);
        if (continuation) continuation();
    }
}

void KestraneApiWrapper::notifyLevelStarted(int64_t levelIndex, Action action) {
    if (avoidIssuingStartEventNextTime) {
        // Cleared before the action runs, so a level start issued from inside the action is
        // reported normally. One set flag suppresses one start.
        avoidIssuingStartEventNextTime = false;
        // The SDK hears nothing of this start, but the caller's flow must go on.
        if (action) action();
        return;
    }
    notifyLevel(&engine::PublisherSdk::notifyLevelStarted, levelIndex, std::move(action),
                "[ANALYTICS] NotifyLevelStarted({0})", "[ANALYTICS] Error notifying level start");
}

void KestraneApiWrapper::notifyLevelFailed(int64_t levelIndex, Action action) {
    notifyLevel(&engine::PublisherSdk::notifyLevelFailed, levelIndex, std::move(action),
                "[ANALYTICS] NotifyLevelFailed({0})", "[ANALYTICS] Error notifying level failed");
}

void KestraneApiWrapper::notifyLevelCompleted(int64_t levelIndex, Action action) {
    notifyLevel(&engine::PublisherSdk::notifyLevelCompleted, levelIndex, std::move(action),
                "[ANALYTICS] NotifyLevelCompleted({0})", "[ANALYTICS] Error notifying level complete");
}

void KestraneApiWrapper::notifyLevelSkipped(int64_t levelIndex, Action action) {
    notifyLevel(&engine::PublisherSdk::notifyLevelSkipped, levelIndex, std::move(action),
                "[ANALYTICS] NotifyLevelSkipped({0})", "[ANALYTICS] Error notifying level skipped");
}

void KestraneApiWrapper::notifyLevelRevived(int64_t levelIndex, Action action) {
    notifyLevel(&engine::PublisherSdk::notifyLevelRevived, levelIndex, std::move(action),
                "[ANALYTICS] NotifyLevelRevived({0})", "[ANALYTICS] Error notifying level revived");
}

// Makes no SDK call. The action itself is what may throw here, so the handlers only log and don't
// run it again.
void KestraneApiWrapper::notifyRewardedVideoOpportunityMissed(Action action) {
    logInfo("[ANALYTICS] NotifyRewardedVideoOpportunityMissed()");
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        logError("[ANALYTICS] Error notifying reward opportunity missed", &e);
    } catch (...) {
        logError("[ANALYTICS] Error notifying reward opportunity missed", nullptr);
    }
}

bool KestraneApiWrapper::showInterstitialAd() {
    logInfo("showInterstitialAd()");
    return false;
}

bool KestraneApiWrapper::isRewardAdReady() {
    logInfo("isRewardAdReady()");
    return false;
}

// The value is logged but not stored: isAdBeforeWin() answers false even after
// setAdBeforeWin(true).
void KestraneApiWrapper::setAdBeforeWin(bool b) {
    logInfo("[ANALYTICS] setAdBeforeWin({0})", {engine::invariant(b)});
}

bool KestraneApiWrapper::isAdBeforeWin() {
    logInfo("[ANALYTICS] isAdBeforeWin()");
    return false;
}

void KestraneApiWrapper::trackEvent(const std::string& evt, const std::string& custom1,
                                    const std::string& custom2, const std::string& custom3) {
    logInfo("[ANALYTICS] TrackEvent({0}, {1}, {2}, {3})", {evt, custom1, custom2, custom3});
}

void KestraneApiWrapper::showPrivacyPage() {
    engine::Application::openURL(engine::PublisherSdk::privacyPolicyUrl());
}

std::string KestraneApiWrapper::getConfigString(const std::string& key) {
    // The empty text passed to logError below means that only the exception is logged, without a
    // heading line.
    try {
        return engine::EventAnalytics::getRemoteConfigsValueAsString(key, "");
    } catch (const std::exception& e) {
        logError("", &e);
    } catch (...) {
        logError("", nullptr);
    }
    return "";
}

int KestraneApiWrapper::getConfigValue(const std::string& key, int defaultValue) {
    return engine::PublisherSdk::getConfigValue(key, defaultValue);
}

void KestraneApiWrapper::logInfo(std::string_view text, const std::vector<std::string>& args) {
    std::string out = "KestraneApi -> ";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i);
            // A closing brace must exist with at least one character between, so "{}" or a lone
            // "{" is copied as plain text, as is a name such as "{abc}".
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = text.substr(i + 1, close - i - 1);
                bool numeric = digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (numeric) {
                    size_t n = std::stoul(std::string(digits));
                    // A number with no matching argument is dropped from the output. For example,
                    // "NotifyLevelStarted({0})" with the argument "7" gives
                    // "NotifyLevelStarted(7)", while "{1}" would leave nothing between the
                    // parentheses.
                    if (n < args.size()) out += args[n];
                    // Jumps to the closing brace, and the loop's increment then steps past it.
                    // Inserted arguments are not scanned for placeholders.
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    engine::Log::info(out);
}

void KestraneApiWrapper::logError(std::string_view text, const std::exception* e) {
    if (!text.empty()) engine::Log::error(text);
    if (e)
        engine::Log::exception(*e);
    else
        engine::Log::error("Unknown exception");
}
