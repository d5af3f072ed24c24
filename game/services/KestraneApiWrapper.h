// The one place that talks to the publisher's SDK about levels and remote configuration. Every call is
// logged with the prefix "KestraneApi -> "; exceptions thrown by the SDK never reach the caller, and a
// caller's continuation runs exactly once whether the SDK finishes, fails or the call is skipped. The ad
// operations are fixed answers: the SDK shows ads by itself.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class KestraneApiWrapper {
  public:
    using Action = std::function<void()>;

    // Set by the in-game restart: the next level-started notification is not sent to the SDK (its
    // continuation still runs), and the flag clears.
    static inline bool avoidIssuingStartEventNextTime = false;

    static void notifyLevelStarted(int64_t levelIndex, Action action);
    static void notifyLevelFailed(int64_t levelIndex, Action action);
    static void notifyLevelCompleted(int64_t levelIndex, Action action);
    static void notifyLevelSkipped(int64_t levelIndex, Action action);
    static void notifyLevelRevived(int64_t levelIndex, Action action);
    // Runs `action` once; an exception from it is logged, not repeated.
    static void notifyRewardedVideoOpportunityMissed(Action action);

    static bool showInterstitialAd();
    static bool isRewardAdReady();
    static void setAdBeforeWin(bool b);
    static bool isAdBeforeWin();
    static void trackEvent(const std::string& evt, const std::string& custom1, const std::string& custom2,
                           const std::string& custom3);
    static bool isIntertitialAdReady() { return false; }
    static float getInterstitialCooldown() { return 0; }
    static float getInterstitialElapsed() { return 0; }
    static float getNoTouchCooldown() { return 0; }
    static float getNoTouchElapsed() { return 0; }
    static int getInterstitialStartLevel() { return 0; }
    static bool isPlaytime() { return false; }
    static void showPrivacyPage();

    // The event analytics service's remote text for key; "" (with the error logged) when it fails.
    static std::string getConfigString(const std::string& key);
    // The SDK's integer remote value for key, defaultValue when it has none.
    static int getConfigValue(const std::string& key, int defaultValue);

  private:
    using SdkNotification = void (*)(int64_t, std::function<void()>, const std::string&);
    static void notifyLevel(SdkNotification notify, int64_t levelIndex, Action action, const char* callText,
                            const char* errorText);
    // "KestraneApi -> " + text with {0}, {1}, ... replaced by args.
    static void logInfo(std::string_view text, const std::vector<std::string>& args = {});
    static void logError(std::string_view text, const std::exception* e);
};
