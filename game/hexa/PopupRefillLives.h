// The refill-lives offer: one life for 150 coins, or for an ad. The coins are spent only when the life can
// be added (not at full lives, not during infinite lives); an offer not covered only clicks.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hexa/BasePopup.h"

namespace Hexa {

class PopupRefillLives : public BasePopup {
    PP_TYPE(PopupRefillLives, BasePopup)
  public:
    static constexpr int kLifePrice = 150;

    engine::Handle<engine::Text> textTime;
    // The ad offer's button, where the not-ready bubble rises.
    engine::Handle<engine::RectTransform> moreLivesAdsBtn;

    static void describe(engine::TypeBuilder<PopupRefillLives>& t);

    void initView() override {}
    void moreLivesByCoin();
    // The rewarded ad; the popup hides once the ad is on its way, and the life comes when it rewards.
    void moreLivesByAds();
};

}  // namespace Hexa
