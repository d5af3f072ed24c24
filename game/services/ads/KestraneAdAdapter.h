// The publisher's adapter: one ad object per type. Only the banner reports an event (Created); the
// interstitial and reward objects are not yet connected to the publisher's SDK and report nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/task/task.h"
#include "game/services/ads/AdAdapter.h"

class KestraneAdAdapter;

class KestraneAd {
  public:
    virtual ~KestraneAd() = default;
    virtual void create() {}
    virtual void load() {}
    virtual void show() {}

    KestraneAdAdapter* adAdapter = nullptr;
};

class KestraneBannerAd : public KestraneAd {
  public:
    void create() override;
    bool initialized = false;
};

class KestraneInterstitialAd : public KestraneAd {
  public:
    std::string placementName = "Interstitial";
    bool initialized = false;
};

class KestraneRewardAd : public KestraneAd {
  public:
    void show() override;
    bool initialized = false;
};

class KestraneAdAdapter : public AdAdapter {
    PP_TYPE(KestraneAdAdapter, AdAdapter)
  public:
    std::unique_ptr<KestraneBannerAd> bannerAd = std::make_unique<KestraneBannerAd>();
    std::unique_ptr<KestraneInterstitialAd> interstitialAd = std::make_unique<KestraneInterstitialAd>();
    std::unique_ptr<KestraneRewardAd> rvAd = std::make_unique<KestraneRewardAd>();

    static void describe(engine::TypeBuilder<KestraneAdAdapter>&) {}

    // Links the ad objects and fires the initialization event on the next frame.
    void initializeSdk() override;
    void createAd(AdType adType) override;
    void loadAd(AdType adType) override;
    void showAd(AdType adType) override;
    // The ad object of a type; none for an unknown type.
    KestraneAd* getAd(AdType adType);

  private:
    engine::Task doInitializeNextFrame();
};
