// Owns one adapter's monitors: initializes the adapter, then makes a monitor per ad type (the banner's
// only with showBanner), and answers the game's show and readiness questions through them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/services/AdType.h"
#include "game/services/ads/AdMonitor.h"

class AdAdapter;

class AdAdapterWrapper {
  public:
    using Action = std::function<void()>;

    explicit AdAdapterWrapper(AdAdapter* adapter);
    ~AdAdapterWrapper();
    AdAdapterWrapper(const AdAdapterWrapper&) = delete;
    AdAdapterWrapper& operator=(const AdAdapterWrapper&) = delete;

    void initialize();
    void showBannerAd() {}
    // False without a monitor of the type.
    bool showInterstitialAd(bool ignoreAdLock);
    bool isAdReady(AdType adType) const;
    bool showRewardAd(const std::string& placementName, Action grantedListener, Action closedListener);
    bool isRewardAdCurrentlyPending() const;
    void handleShown(AdMonitor* monitor);
    void handleHidden(AdMonitor* monitor);

    AdAdapter* adapter = nullptr;
    bool showBanner = false;
    std::unique_ptr<BannerAdMonitor> bannerAdMonitor;
    std::unique_ptr<InterstitialAdMonitor> interstitialAdMonitor;
    std::unique_ptr<RewardAdMonitor> rewardAdMonitor;

  private:
    void handleInitialized();
    engine::Connection initialized_;
};
