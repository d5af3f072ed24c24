/*
 * Drives each ad type as a state machine fed by adapter events: Created starts a load, Loaded
 * makes the ad available, and failures schedule a new creation. Interstitial and reward ads wait
 * for a show call, while a banner is shown as soon as it loads. Both the event connection and the
 * delayed creation refer back to objects in use here, so the destructor ends them.
 */
#include "game/services/ads/AdMonitor.h"

#include <string>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/services/AdManager.h"
#include "game/services/ads/AdAdapter.h"
#include "game/services/ads/AdAdapterWrapper.h"
#include "game/services/ads/UnmanagedAdManager.h"

namespace {

float gameTime() {
    return engine::Time::time();
}

void addUnmanagedLock(AdType adType) {
    if (UnmanagedAdManager* manager = UnmanagedAdManager::Instance()) manager->addLock(adType);
}

// The log name is taken by value because the task's frame outlives the call that started it.
engine::Task doCreateAfterDelay(AdAdapter* adapter, AdType adType, std::string logName, bool asError,
                                float delay) {
    co_await engine::waitSeconds(delay);
    const std::string line = logName + ".doCreateAfterDelay";
    if (asError)
        engine::Log::error(line);
    else
        engine::Log::info(line);
    adapter->createAd(adType);
}

}  // namespace

AdMonitor::~AdMonitor() {
    connection_.disconnect();
    createCoroutine.stop();
}

AdAdapter* AdMonitor::adapter() const {
    return adapterWrapper ? adapterWrapper->adapter : nullptr;
}

void AdMonitor::initialize() {
    AdAdapter* a = adapter();
    if (!a) return;
    if (engine::Event<AdState>* listener = a->listenerOf(adType()))
        connection_ = listener->connect([this](AdState state) { handleEvent(state); });
    // Creation comes after connecting because an adapter may report Created from inside createAd,
    // and that event starts the load.
    a->createAd(adType());
}

void AdMonitor::retryCreation(float delay) {
    const std::string line = std::string(logName()) + ".retryCreation";
    if (retryLogsAreErrors())
        engine::Log::error(line);
    else
        engine::Log::info(line);
    // Stopping the earlier task first means the newest delay wins: a 2 s retry requested while a 5
    // s one is waiting replaces it.
    createCoroutine.stop();
    AdAdapter* a = adapter();
    if (!a) return;
    createCoroutine = a->startTask(doCreateAfterDelay(a, adType(), logName(), retryLogsAreErrors(), delay));
}

void InterstitialAdMonitor::initialize() {
    engine::Log::info("InterstitialAdMonitor.initialize");
    AdMonitor::initialize();
}

void InterstitialAdMonitor::handleEvent(AdState state) {
    switch (state) {
        case AdState::Created:
            // Starts the load timeout that show checks; Loaded sets it back to 0.
            loadTriggerTimestamp = gameTime();
            if (AdAdapter* a = adapter()) a->loadAd(AdType::Interstitial);
            break;
        case AdState::Loaded:
            loadTriggerTimestamp = 0;
            readyToShow = true;
            break;
        case AdState::FailedLoad:
            readyToShow = false;
            retryCreation(5);
            break;
        case AdState::FailedShow:
            readyToShow = false;
            retryCreation(3);
            break;
        case AdState::Closed:
            readyToShow = false;
            // The cooldown starts when the interstitial closes, whereas a reward ad starts its own
            // when the reward is granted.
            addUnmanagedLock(AdType::Interstitial);
            retryCreation(2);
            break;
        case AdState::Opened:
        case AdState::RewardGranted:
            break;
    }
}

bool InterstitialAdMonitor::show(bool ignoreAdLock) {
    if (readyToShow) {
        AdManager* ads = AdManager::Instance();
        // A refusal here leaves readyToShow set, so the same ad can be shown once the lock is
        // gone. Without an AdManager there is no lock to respect.
        if ((ads && ads->isLocked()) && !ignoreAdLock) return false;
        // The ad is spent once shown: the monitor waits for the next Loaded.
        readyToShow = false;
        if (AdAdapter* a = adapter()) a->showAd(AdType::Interstitial);
        return true;
    }
    // A load that never answers is started over from here. With Created at 10 s, a call at 20 s
    // only returns false, while one at 26 s (16 > 15) schedules a new creation.
    if (loadTriggerTimestamp != 0 && gameTime() - loadTriggerTimestamp > kLoadTimeoutSeconds)
        retryCreation(2);
    return false;
}

void RewardAdMonitor::handleEvent(AdState state) {
    switch (state) {
        case AdState::Created:
            loadTriggerTimestamp = gameTime();
            if (AdAdapter* a = adapter()) a->loadAd(AdType::Rv);
            break;
        case AdState::Loaded:
            loadTriggerTimestamp = 0;
            readyToShow = true;
            break;
        case AdState::FailedLoad:
            readyToShow = false;
            retryCreation(7);
            break;
        // A failed show also runs the closed listener, so the caller learns that the ad is over.
        // The granted listener does not run.
        case AdState::FailedShow:
        case AdState::Closed:
            readyToShow = false;
            retryCreation(7);
            runClosedListener();
            break;
        case AdState::RewardGranted: {
            // The listener is taken out and cleared before it runs, so a repeated RewardGranted
            // cannot grant the reward twice. The explicit null is needed because a moved-from
            // std::function has an unspecified state.
            Action granted = std::move(grantedListener);
            grantedListener = nullptr;
            if (granted) granted();
            // The closed listener already runs here, after the reward. The Closed event that
            // follows then finds it empty and only schedules the next ad.
            runClosedListener();
            addUnmanagedLock(AdType::Rv);
            break;
        }
        case AdState::Opened:
            break;
    }
}

void RewardAdMonitor::runClosedListener() {
    Action closed = std::move(closedListener);
    closedListener = nullptr;
    if (closed) closed();
}

bool RewardAdMonitor::show(const std::string& placementName, Action granted, Action closed) {
    if (readyToShow) {
        // Listeners, time and readiness are set before showAd, so events raised during that call
        // see the new state. When no ad is ready, the listeners passed in are dropped without
        // running.
        grantedListener = std::move(granted);
        closedListener = std::move(closed);
        timeAdShown = gameTime();
        readyToShow = false;
        if (AdAdapter* a = adapter()) {
            a->setPlacementName(placementName);
            a->showAd(AdType::Rv);
        }
        return true;
    }
    if (loadTriggerTimestamp != 0 && gameTime() - loadTriggerTimestamp > kLoadTimeoutSeconds)
        retryCreation(7);
    return false;
}

bool RewardAdMonitor::isShown() const {
    // For an ad shown at 100 s this holds until just before 104 s, and ends sooner once either
    // listener has been used.
    return grantedListener && closedListener && gameTime() - timeAdShown < kShownSeconds;
}

// Opened and Closed go to the wrapper, which tells AdManager. Closed schedules no new creation.
void BannerAdMonitor::handleEvent(AdState state) {
    AdAdapter* a = adapter();
    switch (state) {
        case AdState::Created:
            if (a) a->loadAd(AdType::Banner);
            break;
        case AdState::Loaded:
            if (a) a->showAd(AdType::Banner);
            break;
        case AdState::Opened:
            adapterWrapper->handleShown(this);
            break;
        case AdState::FailedLoad:
        case AdState::FailedShow:
            retryCreation(5);
            break;
        case AdState::Closed:
            adapterWrapper->handleHidden(this);
            break;
        case AdState::RewardGranted:
            break;
    }
}
