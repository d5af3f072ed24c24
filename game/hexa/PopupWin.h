// The won board's popup: the won level, its goal, the coin reward (five coins per level number) and the
// doubled reward an ad pays. Next credits the reward at once and builds the next board 1.5 s later; the
// double claim does the same with twice the coins once the ad has rewarded. Both buttons stay off from a
// press until the next board is built, so one win pays once. The popup grows in and its content fades in
// after it; it leaves the game state alone (GAME_WIN) and is hidden when the next board is built.
#pragma once

#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hexa/BasePopup.h"

namespace Hexa {

class PopupWin : public BasePopup {
    PP_TYPE(PopupWin, BasePopup)
  public:
    static constexpr int kCoinsPerLevel = 5;
    static constexpr float kNextLevelSeconds = 1.5f;
    static constexpr float kGrowFromScale = 0.35f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kContentDelay = 0.35f;
    static constexpr float kContentFadeSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.1f;

    engine::Handle<engine::Text> goalTxt;
    engine::Handle<engine::Text> currentLevelTxt;
    engine::Handle<engine::Text> rewardNonAdsTxt;
    engine::Handle<engine::Text> rewardWithAdsTxt;
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Button> x2ClaimBtn;
    int rwValue = 0;

    static void describe(engine::TypeBuilder<PopupWin>& t);

    void initView() override;
    void showView() override;
    using BasePopup::showView;
    // Does nothing while the popup is hidden.
    void hideView() override;
    void nextLevel();
    // The rewarded ad; when it rewards, as nextLevel with twice the coins.
    void claimX2();
    // Whether a press is being paid out (the buttons are off).
    bool isClaiming() const { return claiming_; }

  private:
    void claim(int coins);
    void setButtons(bool on);
    engine::Task nextLevelIE();

    bool claiming_ = false;
};

}  // namespace Hexa
