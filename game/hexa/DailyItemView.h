// One item of the daily-reward popup: a reward of coins, infinite lives or a booster, collectable once
// per local calendar day (its key "Daily" + day stamp + index, DailyRewardKeys.h). The lives item grants
// ten minutes of infinite lives whatever its amount says, and reads "+ 10 min". CollectAds and WatchAds
// collect the item once a rewarded ad has been watched; with no ad ready the ad service shows its
// not-ready bubble at the collect button and nothing is granted.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace Hexa {

class DailyItemView : public engine::Behaviour {
    PP_TYPE(DailyItemView, engine::Behaviour)
  public:
    enum class REWARD_TYPE { GOLD = 0, LIVES = 1, HAMMER = 2, MOVE = 3, SHUFFLE = 4 };
    static constexpr int kInfiniteLivesMinutes = 10;

    engine::Handle<engine::GameObject> collectBtn;
    REWARD_TYPE currentRewardType = REWARD_TYPE::GOLD;
    engine::Handle<engine::GameObject> doneImage;
    engine::Handle<engine::Text> rewardvalueTxt;
    int rewardValue = 0;
    int itemIndex = 0;

    static void describe(engine::TypeBuilder<DailyItemView>& t);

    void initItem();
    // Stores today's key, grants the reward and marks the item collected; an item already collected
    // today grants nothing more.
    void collect();
    void getReward();
    void disableItem();
    void enableItem();
    bool collectedToday() const;
    void collectAds();
    void watchAds() { collectAds(); }
};

}  // namespace Hexa

PP_ENUM(Hexa::DailyItemView::REWARD_TYPE, {Hexa::DailyItemView::REWARD_TYPE::GOLD, "GOLD"},
        {Hexa::DailyItemView::REWARD_TYPE::LIVES, "LIVES"},
        {Hexa::DailyItemView::REWARD_TYPE::HAMMER, "HAMMER"},
        {Hexa::DailyItemView::REWARD_TYPE::MOVE, "MOVE"},
        {Hexa::DailyItemView::REWARD_TYPE::SHUFFLE, "SHUFFLE"})
