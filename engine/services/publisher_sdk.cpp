/*
 * Simulates a publisher SDK: a ready notice, level notifications with continuations, integer
 * config values and three ad simulators. initialize() creates the simulators and registers a clock
 * step that advances them; their onShown and onHidden callbacks come back through handleShown()
 * and handleHidden(), which log, run the reward callbacks and fire the public events. Level
 * notifications all pass through notify(), where the configured mode decides what becomes of the
 * continuation. The state is held per engine, and the ad queries answer false, zero or nothing
 * before initialize().
 */
#include "engine/services/publisher_sdk.h"

#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/engine_state.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"

namespace engine {
namespace {

constexpr const char* Service = "PublisherSdk";

struct SdkState {
    PublisherSdkConfig config;
    bool initialized = false;
    bool ready = false;
    std::vector<std::function<void()>> readyListeners;
    // Indexed by the AdKind value: 0 interstitial, 1 rewarded, 2 banner. The entries are null
    // until initialize().
    std::unique_ptr<AdSimulator> ads[3];
    // Callbacks of the rewarded ad requested through showRewardedAd(); they are empty for one that
    // autoShow put on screen.
    std::function<void()> rewardGranted, rewardClosed;
    Event<AdKind> shown, hidden;
};

SdkState& state() {
    return engineState<SdkState>();
}

AdSimulator* simulator(AdKind kind) {
    return state().ads[int(kind)].get();
}

void becomeReady() {
    SdkState& s = state();
    if (s.ready) return;
    // Set before the listeners run, so a listener that adds another sends it to the clock and not
    // into the list being emptied here.
    s.ready = true;
    ServiceLog::record(Service, "ready");
    auto listeners = std::move(s.readyListeners);
    s.readyListeners.clear();
    for (auto& l : listeners)
        if (l) guardedCall(nullptr, l);
}

void handleShown(AdKind kind) {
    ServiceLog::record(Service, "adShown", {adKindName(kind)});
    guardedCall(nullptr, [&] { state().shown.invoke(kind); });
}

void handleHidden(AdKind kind) {
    ServiceLog::record(Service, "adHidden", {adKindName(kind)});
    SdkState& s = state();
    // Both callbacks are taken out of the state before either runs, so each request is answered
    // once. The grant comes before the close. The simulator is already loading its next ad here,
    // so a showRewardedAd() made from inside them returns false.
    if (kind == AdKind::Rewarded) {
        auto granted = std::move(s.rewardGranted);
        auto closed = std::move(s.rewardClosed);
        s.rewardGranted = nullptr;
        s.rewardClosed = nullptr;
        if (granted) guardedCall(nullptr, granted);
        if (closed) guardedCall(nullptr, closed);
    }
    guardedCall(nullptr, [&] { s.hidden.invoke(kind); });
}

void notify(const char* call, int64_t levelIndex, std::function<void()> continuation,
            const std::string& customText) {
    ServiceLog::record(Service, call, {std::to_string(levelIndex), customText});
    const PublisherSdkConfig& c = state().config;
    // The call is logged above whatever the mode, so Never and Throw still leave an entry.
    // Immediate runs the continuation inside the game's own call, the two scheduled modes run it
    // later from the clock, and Never and Throw drop it.
    switch (c.notificationMode) {
        case NotificationMode::Immediate:
            if (continuation) continuation();
            break;
        case NotificationMode::NextFrame:
            if (continuation) ServiceClock::schedule(Service, 0, std::move(continuation));
            break;
        case NotificationMode::AfterDelay:
            if (continuation) ServiceClock::schedule(Service, c.notificationDelay, std::move(continuation));
            break;
        case NotificationMode::Never:
            break;
        case NotificationMode::Throw:
            throw PublisherSdkError(std::string("PublisherSdk.") + call + " failed");
    }
}

}  // namespace

void PublisherSdk::configure(PublisherSdkConfig config) {
    // The mode and the config values are read at each call, so a new configuration affects them at
    // once. The ad settings and readyDelay are read by initialize() and do not change for a
    // service already initialised.
    state().config = std::move(config);
}
const PublisherSdkConfig& PublisherSdk::config() {
    return state().config;
}

void PublisherSdk::initialize() {
    ServiceLog::record(Service, "initialize");
    SdkState& s = state();
    if (s.initialized) return;
    s.initialized = true;
    ServiceClock::schedule(Service, s.config.readyDelay, becomeReady);
    // The order must match AdKind, because the index is cast to the kind below and simulator()
    // uses the kind as the index.
    const AdNetworkConfig* configs[3] = {&s.config.interstitial, &s.config.rewarded, &s.config.banner};
    const double now = ServiceClock::now();
    for (int k = 0; k < 3; ++k) {
        s.ads[k] = std::make_unique<AdSimulator>(AdKind(k), *configs[k]);
        s.ads[k]->onShown = handleShown;
        s.ads[k]->onHidden = handleHidden;
        // Loading starts here and not when the SDK becomes ready, so with a long readyDelay an ad
        // can be shown before the ready listeners run.
        s.ads[k]->start(now);
    }
    // The step looks the simulators up on each run instead of capturing them.
    ServiceClock::addStep(Service, [](double t) {
        for (auto& a : state().ads)
            if (a) a->step(t);
    });
}

bool PublisherSdk::isInitialized() {
    return state().initialized;
}
bool PublisherSdk::isReady() {
    return state().ready;
}

void PublisherSdk::addReadyListener(std::function<void()> listener) {
    ServiceLog::record(Service, "addReadyListener");
    if (!listener) return;
    // After the ready notice the list is no longer walked, so a late listener is handed to the
    // clock with no delay; otherwise it would never run.
    if (state().ready) {
        ServiceClock::schedule(Service, 0, std::move(listener));
    } else {
        state().readyListeners.push_back(std::move(listener));
    }
}

void PublisherSdk::notifyLevelStarted(int64_t i, std::function<void()> c, const std::string& t) {
    notify("notifyLevelStarted", i, std::move(c), t);
}
void PublisherSdk::notifyLevelFailed(int64_t i, std::function<void()> c, const std::string& t) {
    notify("notifyLevelFailed", i, std::move(c), t);
}
void PublisherSdk::notifyLevelCompleted(int64_t i, std::function<void()> c, const std::string& t) {
    notify("notifyLevelCompleted", i, std::move(c), t);
}
void PublisherSdk::notifyLevelSkipped(int64_t i, std::function<void()> c, const std::string& t) {
    notify("notifyLevelSkipped", i, std::move(c), t);
}
void PublisherSdk::notifyLevelRevived(int64_t i, std::function<void()> c, const std::string& t) {
    notify("notifyLevelRevived", i, std::move(c), t);
}

void PublisherSdk::setNotificationMode(NotificationMode mode, float delay) {
    // Applies to notifications made from now on; continuations already scheduled keep the delay
    // they were given.
    state().config.notificationMode = mode;
    state().config.notificationDelay = delay;
}

int PublisherSdk::getConfigValue(const std::string& key, int defaultValue) {
    ServiceLog::record(Service, "getConfigValue", {key, std::to_string(defaultValue)});
    const auto& values = state().config.configValues;
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void PublisherSdk::setConfigValue(const std::string& key, int value) {
    state().config.configValues[key] = value;
}

void PublisherSdk::trackEvent(const std::string& eventName, const std::string& custom1,
                              const std::string& custom2, const std::string& custom3) {
    ServiceLog::record(Service, "trackEvent", {eventName, custom1, custom2, custom3});
}

bool PublisherSdk::isInterstitialReady() {
    AdSimulator* a = simulator(AdKind::Interstitial);
    return a && a->isLoaded();
}

bool PublisherSdk::isRewardedAdReady() {
    AdSimulator* a = simulator(AdKind::Rewarded);
    return a && a->isLoaded();
}

bool PublisherSdk::showRewardedAd(const std::string& placement, std::function<void()> granted,
                                  std::function<void()> closed) {
    ServiceLog::record(Service, "showRewardedAd", {placement});
    AdSimulator* a = simulator(AdKind::Rewarded);
    // Checked before the callbacks are stored, so a refused request cannot replace those of an ad
    // still on screen. When this returns false, neither of the new callbacks is kept or called.
    if (!a || !a->isLoaded()) return false;
    // Stored before showNow(), which fires adShown before it returns; a listener there must find
    // the callbacks in place.
    state().rewardGranted = std::move(granted);
    state().rewardClosed = std::move(closed);
    return a->showNow(ServiceClock::now());
}

void PublisherSdk::hideBanner() {
    ServiceLog::record(Service, "hideBanner");
    // Does nothing beyond the log entry unless a banner is showing. With autoShow the banner is
    // due again `interval` seconds after this hide.
    if (AdSimulator* a = simulator(AdKind::Banner)) a->hideNow(ServiceClock::now());
}

bool PublisherSdk::isAdDisplayed(AdKind kind) {
    AdSimulator* a = simulator(kind);
    return a && a->isShowing();
}

std::optional<AdKind> PublisherSdk::displayedFullScreenAd() {
    // The interstitial comes first if both kinds show at once. The time, duration and close
    // methods below all use this choice, so closing it makes the rewarded ad the next one they act
    // on.
    if (isAdDisplayed(AdKind::Interstitial)) return AdKind::Interstitial;
    if (isAdDisplayed(AdKind::Rewarded)) return AdKind::Rewarded;
    return std::nullopt;
}

double PublisherSdk::fullScreenAdShownFor() {
    const auto kind = displayedFullScreenAd();
    AdSimulator* a = kind ? simulator(*kind) : nullptr;
    return a ? a->shownFor(ServiceClock::now()) : 0;
}

double PublisherSdk::fullScreenAdDuration() {
    const auto kind = displayedFullScreenAd();
    AdSimulator* a = kind ? simulator(*kind) : nullptr;
    // Taken from the simulator's own copy of the settings, which is what times the ad, not from
    // the current SDK configuration.
    return a ? a->config().duration : 0;
}

bool PublisherSdk::canCloseFullScreenAd() {
    const auto kind = displayedFullScreenAd();
    AdSimulator* a = kind ? simulator(*kind) : nullptr;
    return a && a->canClose();
}

bool PublisherSdk::closeFullScreenAd() {
    const auto kind = displayedFullScreenAd();
    AdSimulator* a = kind ? simulator(*kind) : nullptr;
    // Tested before logging, so closeAd is recorded only for an ad that does close. Its entry
    // precedes adHidden, which close() triggers.
    if (!a || !a->canClose()) return false;
    ServiceLog::record(Service, "closeAd", {adKindName(*kind)});
    return a->close(ServiceClock::now());
}

Event<AdKind>& PublisherSdk::adShown() {
    return state().shown;
}
Event<AdKind>& PublisherSdk::adHidden() {
    return state().hidden;
}

const std::string& PublisherSdk::privacyPolicyUrl() {
    return state().config.privacyPolicyUrl;
}

void PublisherSdk::reset() {
    // The scheduled callbacks and the step go before the state does. A leftover becomeReady()
    // would mark the new state ready, and a leftover step would run beside the one the next
    // initialize() adds.
    ServiceClock::cancel(Service);
    ServiceClock::removeSteps(Service);
    // Destroys the simulators without hiding their ads, so adHidden does not fire and pending
    // reward callbacks are dropped. The configuration returns to its defaults too, so configure()
    // has to be called again before the next initialize().
    state() = SdkState();
}

}  // namespace engine
