/*
 * Starts an adapter, builds the monitors once it reports that it is initialized, and passes the
 * game's requests on to them. Until that event arrives the monitor pointers are null, so show and
 * readiness requests answer false. Shown and hidden reports travel the other way, from a monitor
 * to AdManager.
 */
#include "game/services/ads/AdAdapterWrapper.h"

#include "engine/log/log.h"
#include "game/services/AdManager.h"
#include "game/services/ads/AdAdapter.h"

AdAdapterWrapper::AdAdapterWrapper(AdAdapter* a) : adapter(a) {}

// The connected callback captures this object, so it must not outlive it.
AdAdapterWrapper::~AdAdapterWrapper() {
    initialized_.disconnect();
}

void AdAdapterWrapper::initialize() {
    if (!adapter) return;
    // Dropping the earlier connection keeps a repeated call from building the monitors twice per
    // event. Connecting before initializeSdk also catches an adapter that reports from within that
    // call.
    initialized_.disconnect();
    initialized_ = adapter->initializationListener.connect([this] { handleInitialized(); });
    adapter->initializeSdk();
}

void AdAdapterWrapper::handleInitialized() {
    if (showBanner) {
        bannerAdMonitor = std::make_unique<BannerAdMonitor>(this);
        bannerAdMonitor->initialize();
    }
    // The monitor is stored before it is initialized, because creating the ad can raise events at
    // once.
    interstitialAdMonitor = std::make_unique<InterstitialAdMonitor>(this);
    interstitialAdMonitor->initialize();
    rewardAdMonitor = std::make_unique<RewardAdMonitor>(this);
    rewardAdMonitor->initialize();
}

bool AdAdapterWrapper::showInterstitialAd(bool ignoreAdLock) {
    return interstitialAdMonitor && interstitialAdMonitor->show(ignoreAdLock);
}

bool AdAdapterWrapper::isAdReady(AdType adType) const {
    switch (adType) {
        case AdType::Rv:
            return rewardAdMonitor && rewardAdMonitor->readyToShow;
        case AdType::Interstitial:
            return interstitialAdMonitor && interstitialAdMonitor->readyToShow;
        // A banner monitor shows its ad as soon as it loads, so there is no waiting state to
        // report.
        case AdType::Banner:
            return false;
    }
    return false;
}

bool AdAdapterWrapper::showRewardAd(const std::string& placementName, Action grantedListener,
                                    Action closedListener) {
    return rewardAdMonitor &&
           rewardAdMonitor->show(placementName, std::move(grantedListener), std::move(closedListener));
}

bool AdAdapterWrapper::isRewardAdCurrentlyPending() const {
    return rewardAdMonitor && rewardAdMonitor->isShown();
}

void AdAdapterWrapper::handleShown(AdMonitor* monitor) {
    const bool isRv = dynamic_cast<RewardAdMonitor*>(monitor) != nullptr;
    if (AdManager* ads = AdManager::Instance()) ads->handleAdShown(isRv);
    engine::Log::info("AdAdapterWrapper.handleShown " + adEnumName(monitor->adType()));
}

void AdAdapterWrapper::handleHidden(AdMonitor* monitor) {
    const bool isRv = dynamic_cast<RewardAdMonitor*>(monitor) != nullptr;
    if (AdManager* ads = AdManager::Instance()) ads->handleAdHidden(isRv);
    engine::Log::info("AdAdapterWrapper.handleHidden " + adEnumName(monitor->adType()));
}
