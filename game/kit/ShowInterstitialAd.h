// Asks the ad service for an interstitial ad, with the ad lock honoured, whenever it is enabled.
#pragma once

#include "engine/scene/component.h"
#include "game/services/AdManager.h"

class ShowInterstitialAd : public engine::Behaviour {
    PP_TYPE(ShowInterstitialAd, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<ShowInterstitialAd>&) {}

  protected:
    void onEnable() override {
        if (AdManager* ads = AdManager::Instance()) ads->showInterstitialAd(false);
    }
};
