/*
 * Builds a daily reward popup by hand, collects its items and reads the results from the game's
 * counters, the lives manager and the settings store. SetUp adds six items in a fixed order, so an
 * item number in a test also picks a reward type and an amount. A collection is remembered under a
 * key made from the day and the item number, so the local date decides which items are open.
 */
#include "game/hexa/PopupDaily.h"

#include <vector>

#include "engine/ui/canvas_group.h"
#include "game/hexa/DailyItemView.h"
#include "game/hexa/DailyRewardKeys.h"
#include "tests/game/hexa/HexaRewardsFixture.h"

namespace {

using Reward = Hexa::DailyItemView::REWARD_TYPE;

// The time of day is dropped: 13:00 on the second day gives the same key as midnight, 86400
// seconds followed by item 3, "Daily864003". After 365 days the stamp is 31536000, and item 12
// makes it "Daily3153600012".
TEST(DailyRewardKeysTest, TheKeyIsTheDayStampInSecondsSince2019FollowedByTheItemIndex) {
    const Hexa::LocalTicks day = Hexa::kTicksPerDay;
    struct Case {
        Hexa::LocalTicks at;
        int item;
        const char* key;
    } cases[] = {
        {Hexa::kDailyEpochTicks, 0, "Daily00"},
        {Hexa::kDailyEpochTicks + day - 1, 0, "Daily00"},  // the last tick of 2019-01-01
        {Hexa::kDailyEpochTicks + day, 3, "Daily864003"},
        {Hexa::kDailyEpochTicks + day + 13 * Hexa::kTicksPerSecond * 3600, 3, "Daily864003"},
        {Hexa::kDailyEpochTicks + 365 * day, 12, "Daily3153600012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hexa::dailyItemKey(Hexa::dailyDayStamp(c.at), c.item), c.key) << c.key;
}

class PopupDailyTest : public hexatest::HexaRewardsTest {
  protected:
    void SetUp() override {
        HexaRewardsTest::SetUp();
        engine::GameObject* popupObject = engine::GameObject::create("PopupDaily");
        popup = popupObject->addComponent<Hexa::PopupDaily>();
        popup->canvasGroup = popupObject->addComponent<engine::CanvasGroup>();
        // The order matters, because tests address items by position: 1 is the lives item, 2 the
        // hammers, and the two gold items at 0 and 5 add up to 150 coins.
        const std::vector<std::pair<Reward, int>> items{{Reward::GOLD, 50},   {Reward::LIVES, 10},
                                                        {Reward::HAMMER, 2},  {Reward::MOVE, 1},
                                                        {Reward::SHUFFLE, 3}, {Reward::GOLD, 100}};
        for (const auto& [type, value] : items) {
            engine::GameObject* itemObject = engine::GameObject::create("Item", &popupObject->transform());
            auto* item = itemObject->addComponent<Hexa::DailyItemView>();
            item->currentRewardType = type;
            item->rewardValue = value;
            item->collectBtn = engine::GameObject::create("Collect", &itemObject->transform());
            item->doneImage = engine::GameObject::create("Done", &itemObject->transform());
            item->rewardvalueTxt =
                engine::GameObject::create("Value", &itemObject->transform())->addComponent<engine::Text>();
            popup->dailyViewArr.emplace_back(item);
        }
        // Runs last, once the list and each item's fields are filled. SetUp leaves itemIndex to
        // the popup.
        popup->initView();
    }
    Hexa::DailyItemView* item(int i) const { return popup->dailyViewArr[size_t(i)].get(); }
    // Needs both the button on and the done mark off, so a false result does not tell which of the
    // two changed.
    bool collectable(int i) const {
        return item(i)->collectBtn->activeSelf() && !item(i)->doneImage->activeSelf();
    }
    Hexa::PopupDaily* popup = nullptr;
};

TEST_F(PopupDailyTest, ItemsShowTheirAmountAndTheLivesItemItsTenMinutes) {
    EXPECT_EQ(item(0)->rewardvalueTxt->text, "50");
    EXPECT_EQ(item(1)->rewardvalueTxt->text, "+ 10 min");
    EXPECT_EQ(item(4)->rewardvalueTxt->text, "3");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(item(i)->itemIndex, i);
        EXPECT_TRUE(collectable(i)) << i;
    }
}

TEST_F(PopupDailyTest, EachItemPaysItsReward) {
    const int coins = game->coinValue, hammers = game->hammerBoosterValue;
    const int moves = game->moveBoosterValue, shuffles = game->shuffleBoosterValue;
    for (int i = 0; i < 6; ++i)
        item(i)->collect();
    EXPECT_EQ(game->coinValue, coins + 150);
    EXPECT_EQ(game->hammerBoosterValue, hammers + 2);
    EXPECT_EQ(game->moveBoosterValue, moves + 1);
    EXPECT_EQ(game->shuffleBoosterValue, shuffles + 3);
    EXPECT_EQ(settings.store().getInt("Coin"), coins + 150);
    EXPECT_TRUE(lives->hasInfiniteLives());
    // 10 minutes * 60. The test steps no frame after collecting, so none of the time has run down.
    EXPECT_DOUBLE_EQ(lives->remainingSecondsWithInfiniteLives, 600);
    EXPECT_EQ(settings.store().getInt("InfiniteLivesMinutes"), 10);
}

TEST_F(PopupDailyTest, ALivesItemGrantsTenMinutesWhateverItsAmount) {
    // SetUp gave this item the amount 10, which would match the ten minutes by chance; 3 tells the
    // fixed grant from the amount.
    item(1)->rewardValue = 3;
    item(1)->initItem();
    EXPECT_EQ(item(1)->rewardvalueTxt->text, "+ 10 min");
    item(1)->collect();
    EXPECT_DOUBLE_EQ(lives->remainingSecondsWithInfiniteLives, 600);
}

TEST_F(PopupDailyTest, ACollectedItemStaysCollectedTodayAndComesBackTomorrow) {
    item(2)->collect();
    EXPECT_EQ(settings.store().getInt("Daily02"), 1);
    EXPECT_EQ(onDisk("Daily02"), 1) << "saved at once";
    EXPECT_FALSE(collectable(2));
    const int hammers = game->hammerBoosterValue;
    item(2)->collect();  // one key per item per day: a second collection pays nothing
    EXPECT_EQ(game->hammerBoosterValue, hammers);

    for (int i = 0; i < 6; ++i)
        item(i)->enableItem();  // as a fresh scene would show them
    // The views were just reset, so item 2 can only turn collected again through its stored key.
    // Item 1 was not collected and has to stay open.
    popup->initView();
    EXPECT_FALSE(collectable(2));
    EXPECT_TRUE(collectable(1));

    // The new date changes item 2's key from "Daily02" to "Daily864002", which has no entry yet.
    setLocalDate(2019, 1, 2);
    popup->initView();
    EXPECT_TRUE(collectable(2));
    item(2)->collect();
    EXPECT_EQ(game->hammerBoosterValue, hammers + 2);
    EXPECT_EQ(settings.store().getInt("Daily864002"), 1);
    EXPECT_EQ(settings.store().getInt("Daily02"), 1);  // earlier days' keys stay
}

TEST_F(PopupDailyTest, AnAdCollectsTheItemOnlyWhenItRewards) {
    const int coins = game->coinValue;
    // With noRvs off no reward arrives, so the item stays open and its button gets one bubble
    // instead.
    item(5)->collectAds();
    step(3);
    EXPECT_EQ(game->coinValue, coins);
    EXPECT_TRUE(collectable(5));
    EXPECT_EQ(bubblesAt(*item(5)->collectBtn), 1);

    flags->noRvs.setEnabled(true);
    item(5)->watchAds();
    EXPECT_EQ(game->coinValue, coins);  // the reward comes on the next frame
    step();
    EXPECT_EQ(game->coinValue, coins + 100);
    EXPECT_FALSE(collectable(5));
    // A rewarded ad pays one frame later, so two frames are enough for a wrong second payment to
    // show.
    item(5)->collectAds();
    step(2);
    EXPECT_EQ(game->coinValue, coins + 100);
}

}  // namespace
