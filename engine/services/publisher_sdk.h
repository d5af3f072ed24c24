// Stand-in for the publisher's SDK: readiness, level notifications with continuations, integer remote
// configuration values, custom tracking events, and ads that the SDK shows by itself from a simulated ad
// network (ad_simulator.h), announced through adShown / adHidden. Every call the game makes and every
// event the SDK sends back is recorded in the ServiceLog under "PublisherSdk".
//
// Continuations of level notifications run as configured (NotificationMode): by default on the next
// frame, as an SDK that finishes its work asynchronously would; they can also run at once, after a
// delay, never, or the notification can throw PublisherSdkError (the continuation then does not run),
// so the game's guards can be tested. Time is the service clock (unscaled seconds).
// While displayedFullScreenAd() is set, the ad screen (engine/ad_screen) draws it over the game.
// Configuration and state belong to the current engine: a new engine starts with an SDK not yet
// initialised, with the default configuration.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/event.h"
#include "engine/services/ad_simulator.h"

namespace engine {

class PublisherSdkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class NotificationMode { Immediate, NextFrame, AfterDelay, Never, Throw };

struct PublisherSdkConfig {
    float readyDelay = 0;  // seconds from initialise to ready (0: the next frame)
    NotificationMode notificationMode = NotificationMode::NextFrame;
    float notificationDelay = 1;  // for AfterDelay
    AdNetworkConfig interstitial;
    AdNetworkConfig rewarded;
    AdNetworkConfig banner;
    std::map<std::string, int> configValues;
    std::string privacyPolicyUrl = "https://puzzleparade.example/privacy";
};

class PublisherSdk {
  public:
    // Replaces the configuration; takes effect for what starts afterwards (ads at initialise).
    static void configure(PublisherSdkConfig config);
    static const PublisherSdkConfig& config();

    // Starts the SDK: it becomes ready after readyDelay and its ad network starts loading. Repeated
    // calls are recorded but change nothing.
    static void initialize();
    static bool isInitialized();
    static bool isReady();
    // Runs `listener` once when the SDK is ready (on the next frame when it already is).
    static void addReadyListener(std::function<void()> listener);

    static void notifyLevelStarted(int64_t levelIndex, std::function<void()> continuation,
                                   const std::string& customText);
    static void notifyLevelFailed(int64_t levelIndex, std::function<void()> continuation,
                                  const std::string& customText);
    static void notifyLevelCompleted(int64_t levelIndex, std::function<void()> continuation,
                                     const std::string& customText);
    static void notifyLevelSkipped(int64_t levelIndex, std::function<void()> continuation,
                                   const std::string& customText);
    static void notifyLevelRevived(int64_t levelIndex, std::function<void()> continuation,
                                   const std::string& customText);
    static void setNotificationMode(NotificationMode mode, float delay = 1);

    // The integer remote-configuration value for key, or defaultValue when the SDK has none.
    static int getConfigValue(const std::string& key, int defaultValue);
    static void setConfigValue(const std::string& key, int value);

    static void trackEvent(const std::string& eventName, const std::string& custom1,
                           const std::string& custom2, const std::string& custom3);

    // Ads. The SDK shows interstitials and banners on its own (autoShow); a rewarded video can also be
    // requested: false unless one is loaded; granted runs when it finishes, then closed.
    static bool isInterstitialReady();
    static bool isRewardedAdReady();
    static bool showRewardedAd(const std::string& placement, std::function<void()> granted,
                               std::function<void()> closed);
    static void hideBanner();
    static bool isAdDisplayed(AdKind kind);
    // The interstitial or rewarded ad on screen now, if any.
    static std::optional<AdKind> displayedFullScreenAd();
    // Seconds the full-screen ad on screen has shown so far, and its configured length; 0 without one.
    static double fullScreenAdShownFor();
    static double fullScreenAdDuration();
    // The full-screen ad on screen waits to be closed (its network has closedByPlayer and its length
    // has passed); closeFullScreenAd() then hides it, as the player's touch on its close mark does.
    static bool canCloseFullScreenAd();
    static bool closeFullScreenAd();
    static Event<AdKind>& adShown();
    static Event<AdKind>& adHidden();

    static const std::string& privacyPolicyUrl();

    // Uninitialised, default configuration, listeners and pending continuations dropped; for tests.
    static void reset();
};

}  // namespace engine
