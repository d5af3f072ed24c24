/*
 * Follows quests from stored progress to paid stars to claimed gifts. Tests write progress and
 * stars to the settings store or raise game events, call open() and then read the rows, the
 * popup's star total and the store. Progress and paid marks are stored under the quest's position
 * in questItemDataList, while gift keys count from one, so claimGift(2) sets "Gift3". A claim
 * hides the quest popup and, when it succeeds, hands a reward list to the gift popup, which does
 * the granting.
 */
#include "game/hexa/PopupQuest.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/hexa/PopupQuestGiftReward.h"
#include "game/hexa/QuestItemView.h"
#include "game/hexa/QuestRules.h"
#include "game/util/StoredCounters.h"
#include "tests/game/hexa/HexaRewardsFixture.h"

namespace {

using Quest = Hexa::QuestItemData::TYPE_QUEST;
using State = Hexa::GameManager::GAME_STATE;

class PopupQuestTest : public hexatest::HexaRewardsTest {
  protected:
    void SetUp() override {
        HexaRewardsTest::SetUp();
        // One list per gift, in claimGift order. They differ in length or in their second entry,
        // so a test can tell which list reached the gift popup.
        content.write("hexa/test_rewards", R"({"type": "RewardConfig", "fields": {
            "rewardQuest1": [{"rewardType": "COIN", "rewardValue": 100}, {"rewardType": "HAMMER", "rewardValue": 2}],
            "rewardQuest2": [{"rewardType": "MOVE", "rewardValue": 2}],
            "rewardQuest3": [{"rewardType": "COIN", "rewardValue": 500}, {"rewardType": "SHUFFLE", "rewardValue": 3}]}})");
        game->rewardConfig = engine::AssetRef<Hexa::RewardConfig>("hexa/test_rewards");

        engine::GameObject* popupObject = engine::GameObject::create("PopupQuest");
        popup = popupObject->addComponent<Hexa::PopupQuest>();
        popup->canvasGroup = popupObject->addComponent<engine::CanvasGroup>();
        engine::GameObject* list = engine::GameObject::create("QuestList", &popupObject->transform());
        popup->scrollViewRoot = list->addComponent<engine::RectTransform>();
        // The template row already sits under the list. The first test expects three children for
        // three quests, so it must not be left over as a fourth.
        engine::GameObject* rowObject = engine::GameObject::create("QuestRow", &list->transform());
        Hexa::QuestItemView* row = rowObject->addComponent<Hexa::QuestItemView>();
        row->descriptionTxt = text("Description", rowObject);
        row->progressTxt = text("Progress", rowObject);
        row->rewardValueTxt = text("Reward", rowObject);
        row->progressBar = image("Bar", rowObject);
        row->questIcon = image("Icon", rowObject);
        row->doneIcon = image("Done", rowObject);
        // Starts hidden, so a visible done mark in a test comes from the popup and not from the
        // setup.
        row->doneIcon->gameObject().setActive(false);
        engine::GameObject* collect = engine::GameObject::create("Collect", &rowObject->transform());
        // The colour test reads the tint of the button's targetGraphic, so the button's object
        // needs an image to tint.
        collect->addComponent<engine::Image>();
        row->collectBtn = collect->addComponent<engine::Button>();
        popup->questItemObj = row;
        popup->unlockGiftProgress = image("StarBar", popupObject);
        // Targets are 5, 200 and 3, paying 5, 10 and 20 stars. The position in this list is the
        // index used by row(), receiveStar() and the stored keys.
        popup->questItemDataList = {quest(Quest::LEVELS, 5, 5), quest(Quest::COINS, 200, 10),
                                    quest(Quest::USE_WHEEL, 3, 20)};

        // Has no parent and its own canvas group, so it can be on show while the quest popup is
        // hidden.
        engine::GameObject* giftObject = engine::GameObject::create("PopupQuestGiftReward");
        gift = giftObject->addComponent<Hexa::PopupQuestGiftReward>();
        gift->canvasGroup = giftObject->addComponent<engine::CanvasGroup>();
        popup->giftRewardPopup = gift;
    }
    static Hexa::QuestItemData quest(Quest type, int target, int stars) {
        Hexa::QuestItemData data;
        data.typeOfQuest = type;
        data.progressMax = target;
        data.rewardValue = stars;
        return data;
    }
    static engine::Text* text(const char* name, engine::GameObject* parent) {
        return engine::GameObject::create(name, &parent->transform())->addComponent<engine::Text>();
    }
    static engine::Image* image(const char* name, engine::GameObject* parent) {
        return engine::GameObject::create(name, &parent->transform())->addComponent<engine::Image>();
    }
    // Valid only after initView() has filled questItemViewList; the index is not checked.
    Hexa::QuestItemView* row(int i) const { return popup->questItemViewList[size_t(i)].get(); }
    // Stored values a test wants to see in the rows are set before this call. The 0.3 seconds give
    // the popup time to appear.
    void open() {
        popup->initView();
        popup->showView();
        runSeconds(0.3f);
    }

    Hexa::PopupQuest* popup = nullptr;
    Hexa::PopupQuestGiftReward* gift = nullptr;
};

TEST_F(PopupQuestTest, EveryQuestGetsARowUnderTheListWithItsDescription) {
    open();
    ASSERT_EQ(popup->questItemViewList.size(), 3u);
    EXPECT_TRUE(popup->isLoadElements);
    const char* descriptions[] = {"Complete 5 levels", "Collect 200 coins", "Use Wheel 3 times"};
    for (int i = 0; i < 3; ++i) {
        // Stops the test on an empty row, since the following lines go through it.
        ASSERT_TRUE(row(i)) << i;
        EXPECT_EQ(row(i)->transform().parent(), &popup->scrollViewRoot->transform());
        EXPECT_EQ(row(i)->itemIndex, i);
        EXPECT_EQ(row(i)->descriptionTxt->text, descriptions[i]);
        EXPECT_EQ(row(i)->progressTxt->text,
                  "0/" + std::to_string(popup->questItemDataList[size_t(i)].progressMax));
        EXPECT_FLOAT_EQ(row(i)->progressBar->fillAmount(), 0);
    }
    EXPECT_EQ(row(2)->rewardValueTxt->text, "20");
    popup->initView();  // a second opening makes no new rows
    EXPECT_EQ(popup->questItemViewList.size(), 3u);
    EXPECT_EQ(popup->scrollViewRoot->transform().childCount(), 3);
}

TEST_F(PopupQuestTest, AFinishedLevelsQuestReadsFullAndPaysItsStarsOnce) {
    // Progress may pass its target: 7 of 5 is shown as "5/5" with a full bar, while 50 of 200
    // fills a quarter.
    settings.store().setInt("QuestProgress0", 7);
    settings.store().setInt("QuestProgress1", 50);
    open();
    EXPECT_EQ(row(0)->descriptionTxt->text, "Complete 5 levels");
    EXPECT_EQ(row(0)->progressTxt->text, "5/5");
    EXPECT_FLOAT_EQ(row(0)->progressBar->fillAmount(), 1);
    EXPECT_EQ(row(1)->progressTxt->text, "50/200");
    EXPECT_FLOAT_EQ(row(1)->progressBar->fillAmount(), 0.25f);

    row(0)->receiveStar();  // the row's collect button
    EXPECT_EQ(popup->currentStar, 5);
    EXPECT_EQ(settings.store().getInt("StarQuest"), 5);
    EXPECT_EQ(settings.store().getInt("IsFinishQuest0"), 1);
    EXPECT_TRUE(row(0)->doneIcon->gameObject().activeSelf());
    EXPECT_TRUE(log.contains("Collect Star"));
    EXPECT_FALSE(log.contains("Not enough"));

    // Quest 0 still has enough progress, but it is already marked as paid, so a second try ends in
    // the same message as an unfinished quest and the stars stay at 5.
    popup->receiveStar(0);
    EXPECT_TRUE(log.contains("Not enough"));
    EXPECT_EQ(popup->currentStar, 5);
    EXPECT_EQ(settings.store().getInt("StarQuest"), 5);
}

TEST_F(PopupQuestTest, ACollectButtonTakesClicksAndShowsItsFullColourOnlyWhileItsQuestCanPay) {
    settings.store().setInt("QuestProgress0", 5);
    settings.store().setInt("QuestProgress1", 199);
    open();
    // Reads the tint anew on each call, so the same helper serves before and after the payment.
    const auto faceTint = [this](int i) { return row(i)->collectBtn->targetGraphic->tint(); };
    const engine::ColorBlock& colors = row(0)->collectBtn->colors;
    EXPECT_TRUE(row(0)->collectBtn->interactable);
    EXPECT_EQ(faceTint(0), colors.normalColor);
    // 199 of 200 is the closest a quest can come without paying, so it checks the exact limit.
    for (int i : {1, 2}) {  // 199/200 and 0/3
        EXPECT_FALSE(row(i)->collectBtn->interactable) << i;
        EXPECT_EQ(faceTint(i), colors.disabledColor) << i;
        EXPECT_FALSE(row(i)->collectBtn->press()) << i;
    }
    row(0)->receiveStar();  // paid once: the button goes quiet under the done mark
    EXPECT_FALSE(row(0)->collectBtn->interactable);
    EXPECT_EQ(faceTint(0), colors.disabledColor);
}

TEST_F(PopupQuestTest, UnfinishedOrUnknownQuestsPayNothing) {
    settings.store().setInt("QuestProgress1", 199);
    open();
    // 1 is one coin short, 2 has no progress, 3 is just past the last quest and -1 lies before the
    // first.
    for (int index : {1, 2, 3, -1}) {
        // Cleared on each pass, so a message left by the previous index cannot satisfy the check.
        log.clear();
        popup->receiveStar(index);
        EXPECT_TRUE(log.contains("Not enough")) << index;
    }
    EXPECT_EQ(popup->currentStar, 0);
    EXPECT_EQ(settings.store().getInt("StarQuest"), 0);
    EXPECT_FALSE(row(1)->doneIcon->gameObject().activeSelf());
}

TEST_F(PopupQuestTest, WonBoardsCreditedCoinsAndSpinsAdvanceTheirQuestsWhetherOrNotThePopupWasOpened) {
    // The test connects the game's events to the popup itself. The popup stays unopened until the
    // end, so the counts have to reach the store without any rows.
    game->onBoardWon.addListener([this] { popup->countWonBoard(); });
    game->onCoinCredited.addListener([this](int coins) { popup->countCoins(coins); });
    settings.store().setInt("QuestProgress0", 3);
    game->levelIndex = 1;
    game->showGameWin();
    EXPECT_EQ(settings.store().getInt("QuestProgress0"), 4);
    game->addCoin(35);
    game->addCoin(20);
    // 35 + 20, each credit added to what is already stored.
    EXPECT_EQ(settings.store().getInt("QuestProgress1"), 55);
    popup->countWheelSpin();
    EXPECT_EQ(settings.store().getInt("QuestProgress2"), 1);
    // Adds to the one spin counted above, making 2. The next call names a quest past the end and
    // must leave no progress behind.
    popup->increaseProgressQuest(2, 1);
    popup->increaseProgressQuest(3, 1);  // no such quest
    EXPECT_EQ(settings.store().getInt("QuestProgress2"), 2);
    EXPECT_EQ(settings.store().getInt("QuestProgress3"), 0);
    EXPECT_EQ(settings.store().getInt("QuestProgress0"), 4);  // each quest counts its own kind
    // The first opening comes after all the counting, so the rows show what was stored: 4 wins, 55
    // coins and 2 spins.
    open();
    EXPECT_EQ(row(0)->progressTxt->text, "4/5");
    EXPECT_EQ(row(1)->progressTxt->text, "55/200");
    EXPECT_EQ(row(2)->progressTxt->text, "2/3");
}

TEST_F(PopupQuestTest, StoredProgressAndStarsBelowZeroLoadAsZeroWithOneLineEach) {
    struct Case {
        const char* key;
        int stored;
    };
    for (const Case c :
         {Case{"QuestProgress0", -4}, Case{"QuestProgress1", StoredCounters::kMin}, Case{"StarQuest", -1}}) {
        SCOPED_TRACE(c.key);
        // Each pass starts from an empty store, so exactly one value is below zero and the log
        // line can only be about that key.
        settings.store().deleteAll();
        settings.store().setInt(c.key, c.stored);
        log.clear();
        open();
        EXPECT_EQ(popup->currentStar, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(popup->questItemDataList[size_t(i)].currentProgress, 0) << i;
        EXPECT_EQ(row(1)->progressTxt->text, "0/200");
        EXPECT_EQ(log.count("the stored \"" + std::string(c.key) + "\" is " + std::to_string(c.stored)), 1u);
        EXPECT_EQ(onDisk(c.key), 0) << "repaired in the file";
        // The first load wrote 0 back to the file, so loading again finds nothing to repair and
        // the count of messages stays at one.
        popup->loadData();
        EXPECT_EQ(log.count("the stored \""), 1u) << "said once";
        // Hides the popup and waits, so that the next pass opens it from a hidden state.
        popup->hideView();
        runSeconds(0.5f);
    }
}

TEST_F(PopupQuestTest, ProgressAndStarsStopAtTheInt32MaximumInsteadOfWrapping) {
    game->onBoardWon.addListener([this] { popup->countWonBoard(); });
    game->onCoinCredited.addListener([this](int coins) { popup->countCoins(coins); });
    // Each start value lies closer to the maximum than the amount added: 1 win to a full count, 35
    // coins with room for 10, and 5 stars with room for 3.
    settings.store().setInt("QuestProgress0", StoredCounters::kMax);
    settings.store().setInt("QuestProgress1", StoredCounters::kMax - 10);
    settings.store().setInt("StarQuest", StoredCounters::kMax - 3);
    game->levelIndex = 1;
    game->showGameWin();
    game->addCoin(35);
    EXPECT_EQ(settings.store().getInt("QuestProgress0"), StoredCounters::kMax);
    EXPECT_EQ(settings.store().getInt("QuestProgress1"), StoredCounters::kMax);
    open();
    EXPECT_EQ(row(0)->progressTxt->text, "5/5");
    popup->receiveStar(0);
    EXPECT_EQ(popup->currentStar, StoredCounters::kMax);
    EXPECT_EQ(onDisk("StarQuest"), StoredCounters::kMax);
    // The quest counts as paid although only 3 of its 5 stars fitted.
    EXPECT_EQ(onDisk("IsFinishQuest0"), 1);
}

TEST_F(PopupQuestTest, TheStarBarFillsTowardFiftyAndAGiftNeedsItsStars) {
    // One star short of the third gift: 49 / 50 gives a bar of 0.98.
    settings.store().setInt("StarQuest", 49);
    open();
    EXPECT_FLOAT_EQ(popup->unlockGiftProgress->fillAmount(), 0.98f);
    popup->claimGift(2);
    runSeconds(0.5f);
    EXPECT_FALSE(popup->isShow);  // the popup hides whatever the claim gives
    EXPECT_EQ(settings.store().getInt("Gift3"), 0);
    EXPECT_FALSE(gift->isShow);
    EXPECT_TRUE(gift->currentRewardModel.empty());
    // Positions past the last gift and before the first must open nothing.
    for (int unknown : {3, -1}) {
        popup->claimGift(unknown);
        EXPECT_FALSE(gift->isShow);
    }
    EXPECT_EQ(game->currentGameState, State::HOME);
}

TEST_F(PopupQuestTest, AClaimedGiftOpensTheGiftPopupWithItsRewardListWhichGrantsIt) {
    settings.store().setInt("StarQuest", 50);
    open();
    EXPECT_FLOAT_EQ(popup->unlockGiftProgress->fillAmount(), 1);
    popup->claimGift(2);
    // Time for the quest popup to hide and the gift popup to take its place.
    runSeconds(0.5f);
    EXPECT_EQ(settings.store().getInt("Gift3"), 1);
    EXPECT_EQ(settings.store().getInt("StarQuest"), 50);  // stars are not spent
    // Two entries with 500 coins first is the third list; the first list also has two entries but
    // starts with 100 coins.
    ASSERT_EQ(gift->currentRewardModel.size(), 2u);
    EXPECT_EQ(gift->currentRewardModel[0].rewardType, Hexa::RewardModel::RewardType::COIN);
    EXPECT_EQ(gift->currentRewardModel[0].rewardValue, 500);
    EXPECT_TRUE(gift->isShow);
    EXPECT_EQ(game->currentGameState, State::SHOW_POPUP);

    // Taken after the claim and before claimReward(), so the differences below are what the gift
    // popup itself grants.
    const int coins = game->coinValue, shuffles = game->shuffleBoosterValue;
    gift->claimReward();
    runSeconds(1);
    EXPECT_EQ(game->coinValue, coins + 500);
    EXPECT_EQ(game->shuffleBoosterValue, shuffles + 3);
    EXPECT_FALSE(gift->isShow);
    EXPECT_EQ(game->currentGameState, State::HOME);

    // Claimed once: a second claim opens nothing and grants nothing.
    open();
    // The 50 stars are still there, so only the stored "Gift3" mark can stop this claim.
    popup->claimGift(2);
    runSeconds(0.5f);
    EXPECT_FALSE(gift->isShow);
    EXPECT_EQ(game->coinValue, coins + 500);

    // The lower gifts are each claimed with their own list.
    open();
    // The same 50 stars also cover the first gift, because claiming does not spend them.
    popup->claimGift(0);
    runSeconds(0.5f);
    EXPECT_EQ(settings.store().getInt("Gift1"), 1);
    ASSERT_EQ(gift->currentRewardModel.size(), 2u);
    // Both two-entry lists begin with coins, so the second entry tells them apart: hammers for the
    // first gift, shuffles for the third.
    EXPECT_EQ(gift->currentRewardModel[1].rewardType, Hexa::RewardModel::RewardType::HAMMER);
}

TEST_F(PopupQuestTest, AGiftWithNothingToGrantItStaysUnclaimed) {
    settings.store().setInt("StarQuest", 30);
    // Leaves the popup with nowhere to send the rewards, although 30 stars are enough for the
    // second gift.
    popup->giftRewardPopup = {};
    open();
    popup->claimGift(1);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Warning, "gift popup"));
    // Marking the gift here would lose it for good, since a marked gift cannot be claimed again.
    EXPECT_EQ(settings.store().getInt("Gift2"), 0);
    popup->giftRewardPopup = gift;
    // With the gift popup back, the same claim succeeds and passes on the second list's single
    // entry.
    popup->claimGift(1);
    EXPECT_EQ(settings.store().getInt("Gift2"), 1);
    EXPECT_EQ(gift->currentRewardModel.size(), 1u);
}

}  // namespace
