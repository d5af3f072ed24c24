/*
 * Listens to the SDK's ad events while enabled and passes changes of display state to AdManager.
 * Each ad kind has its own flag, which filters out repeated events before the manager is told.
 */
#include "game/services/KestraneManagedAds.h"

#include "engine/services/publisher_sdk.h"
#include "engine/time/time.h"
#include "game/services/AdManager.h"

bool KestraneManagedAds::isRewardAdCurrentlyPending() const {
    // With a start at 100 s, the request is pending at 109.9 s and no longer at 110 s.
    return grantedListener && closedListener && engine::Time::unscaledTime() - startPendingTimestamp < 10;
}

// Both callbacks are discarded uncalled, so a caller must act on the false result.
bool KestraneManagedAds::showRewardAd(const std::string&, std::function<void()>, std::function<void()>) {
    return false;
}

void KestraneManagedAds::onEnable() {
    shownConnection = engine::PublisherSdk::adShown().connect(
        [this](engine::AdKind kind) { handleSdkAd(kind, true); }, this);
    hiddenConnection = engine::PublisherSdk::adHidden().connect(
        [this](engine::AdKind kind) { handleSdkAd(kind, false); }, this);
}

void KestraneManagedAds::onDisable() {
    shownConnection.disconnect();
    hiddenConnection.disconnect();
}

void KestraneManagedAds::handleSdkAd(engine::AdKind kind, bool displayed) {
    if (kind == engine::AdKind::Interstitial)
        setInterstitialDisplayed(displayed);
    else if (kind == engine::AdKind::Rewarded)
        setRvDisplayed(displayed);
}

void KestraneManagedAds::setInterstitialDisplayed(bool b) {
    if (b == isInterstitialDisplayed) return;
    // Recorded before the manager is looked up, so a change that arrives without an AdManager is
    // remembered but not forwarded later. The argument below is false for interstitials and true
    // for rewarded videos.
    isInterstitialDisplayed = b;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    if (b)
        ads->handleAdShown(false);
    else
        ads->handleAdHidden(false);
}

void KestraneManagedAds::setRvDisplayed(bool b) {
    if (b == isRvDisplayed) return;
    isRvDisplayed = b;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    if (b)
        ads->handleAdShown(true);
    else
        ads->handleAdHidden(true);
}

PP_TYPE_IMPL(KestraneManagedAds)
