// The hexagon family's ad holder (AdsControl::Instance()). It only keeps itself as the single instance
// that survives scene loads; the family shows no interstitial ads, so its ad operations do nothing.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class AdsControl : public engine::Behaviour {
    PP_TYPE(AdsControl, engine::Behaviour)
  public:
    static AdsControl* Instance() { return instance_.get(); }

    std::string currentAdsType;
    bool isShowingAppOpenAd = false;

    static void describe(engine::TypeBuilder<AdsControl>& t);

    void loadInterstitialAd() {}
    void showInterstitialAd() {}
    void destroyInterstitialAd() {}
    void showInterstital() {}

  protected:
    void awake() override;

  private:
    static inline engine::Handle<AdsControl> instance_;
};

}  // namespace Hexa
