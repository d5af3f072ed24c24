// The lost board's popup: continue the same board for 100 coins (or for an ad), three stacks removed and
// the holder reshuffled, or go home for one life. The popup grows in, its content fades in and the offer
// panel bounces in last; it leaves the game state alone (GAME_OVER), and each button sets the state it
// leads to (PLAYING on a continue, HOME). A continue not covered by the coins only clicks.
#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/hexa/BasePopup.h"

namespace Hexa {

class PopupLose : public BasePopup {
    PP_TYPE(PopupLose, BasePopup)
  public:
    static constexpr int kContinuePrice = 100;
    static constexpr float kGrowFromScale = 0.35f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kContentDelay = 0.35f;
    static constexpr float kContentFadeSeconds = 0.5f;
    static constexpr float kOfferFromScale = 0.35f;
    static constexpr float kOfferSeconds = 0.25f;

    engine::Handle<engine::Transform> offerTrans;
    // The ad continue's button, where the not-ready bubble rises.
    engine::Handle<engine::RectTransform> retriveAdsBtn;

    static void describe(engine::TypeBuilder<PopupLose>& t);

    void initView() override {}
    void showView() override;
    using BasePopup::showView;
    void goToHome();
    void retriveByCoin();
    // The continue itself: the popup hides, three stacks go, the holder is reshuffled, play goes on.
    void retrive();
    // The rewarded ad; when it rewards (and the board is still lost), the continue.
    void retriveByAds();
};

}  // namespace Hexa
