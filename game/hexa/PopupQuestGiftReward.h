// The gift popup: shows a list of rewards (coins, hammers, move and shuffle boosters, full lives), one
// group per kind with its amount, and grants the whole list when claimed. SetModel, then InitView and
// ShowView, as a claimed star gift does with its reward list (RewardConfig.h).
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/hexa/BasePopup.h"
#include "game/hexa/RewardConfig.h"

namespace Hexa {

class PopupQuestGiftReward : public BasePopup {
    PP_TYPE(PopupQuestGiftReward, BasePopup)
  public:
    engine::Handle<engine::GameObject> goHammer;
    engine::Handle<engine::GameObject> goSwap;
    engine::Handle<engine::GameObject> goCoin;
    engine::Handle<engine::GameObject> goShuffle;
    engine::Handle<engine::GameObject> goHeart;
    engine::Handle<engine::Text> textHammer;
    engine::Handle<engine::Text> textSwap;
    engine::Handle<engine::Text> textCoin;
    engine::Handle<engine::Text> textShuffle;
    engine::Handle<engine::Text> textHeart;
    std::vector<RewardModel> currentRewardModel;

    static void describe(engine::TypeBuilder<PopupQuestGiftReward>& t);

    void setModel(std::vector<RewardModel> rewardModel) { currentRewardModel = std::move(rewardModel); }
    // Shows the group of each kind in the list with its amount; the other kinds' groups are hidden, so
    // an earlier gift's rewards never show with this one.
    void initView() override;
    void showView() override;
    using BasePopup::showView;
    // Hides the popup and grants every reward of the list once (coins credited, boosters added, lives
    // filled); the list is then empty.
    void claimReward();
};

}  // namespace Hexa
