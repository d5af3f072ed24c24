// The bridge through which the game hears the publisher SDK's ad display state: each change of an
// interstitial or a rewarded video being on screen is forwarded once to AdManager (shown, then hidden).
// While enabled it follows the SDK's ad shown and hidden events; banners are not forwarded.
//
// It also answers whether a rewarded-video request is pending: both listeners set and started less than
// 10 s ago (unscaled). The game never asks the SDK for a video, so nothing fills the pending request.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/services/ad_simulator.h"

class KestraneManagedAds : public engine::Behaviour {
    PP_TYPE(KestraneManagedAds, engine::Behaviour)
  public:
    std::function<void()> grantedListener;
    std::function<void()> closedListener;
    bool isInterstitialDisplayed = false;
    bool isRvDisplayed = false;
    float startPendingTimestamp = 0;
    bool didNotifyRvOpen = false;
    bool didNotifyRvClosed = false;
    bool didNotifyRvGranted = false;

    bool isRewardAdCurrentlyPending() const;
    bool showInterstitial() { return false; }
    bool showRewardAd(const std::string& placementName, std::function<void()> granted,
                      std::function<void()> closed);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void setInterstitialDisplayed(bool b);
    void setRvDisplayed(bool b);
    void handleSdkAd(engine::AdKind kind, bool displayed);

    engine::ScopedConnection shownConnection;
    engine::ScopedConnection hiddenConnection;
};
