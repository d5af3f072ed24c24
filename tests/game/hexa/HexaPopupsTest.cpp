// The hexagon popups on a headless board: the shared popup count and the state it keeps, the win popup's
// reward and its Next, the lose popup's continue and home, the start-goal panel, the refill and the gift
// list, the settings popup's home button, and the rewarded-ad offers with and without an ad.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/FeatureFlags.h"
#include "game/hexa/HomeView.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/PopupLose.h"
#include "game/hexa/PopupQuestGiftReward.h"
#include "game/hexa/PopupRefillLives.h"
#include "game/hexa/PopupSetting.h"
#include "game/hexa/PopupWin.h"
#include "game/hexa/QuitGamePopup.h"
#include "game/hexa/StartGoalPanel.h"
#include "game/services/AdManager.h"
#include "game/services/KestraneManagedAds.h"
#include "tests/game/hexa/HexaBoardFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

using State = Hexa::GameManager::GAME_STATE;
using Reward = Hexa::RewardModel::RewardType;

// The bubble's template path. The bubbles are counted by the name "hexa-popup-bubble(Clone)",
// which is the last part of this path plus the clone suffix, so a change here needs the same
// change in bubblesUnder.
constexpr const char* kBubblePath = "tests/hexa-popup-bubble";

// A board fixture with nine stored levels, a lives manager and a game loaded to its home state.
// Popups are built by hand with makePopup, and the ad service exists only in the tests that call
// installAds, so the others run with no ad manager from this fixture.
class HexaPopupsTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        testsupport::resetServiceStandIns();
        // Each level's goal is 20 plus its number, so a goal on screen tells which level it came
        // from: 27 belongs to level 7, 24 to level 4.
        for (int level = 1; level <= 9; ++level)
            content.write("levels/map_" + std::to_string(level), record(flowerCells(), 20 + level));
        lives = engine::GameObject::create("Lives")->addComponent<Hexa::LivesManager>();
        game->livesManager = lives;
        game->loadGame();
        step();
    }
    void TearDown() override {
        // This runs after every test, also after those that did not call installAds and so
        // registered no template.
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kBubblePath);
    }

    // A popup as the scene has it: its canvas group, its panel and its content group.
    template <class T>
    T* makePopup(const char* name) {
        // Two canvas groups take part: the one on the popup's own object shows and hides the whole
        // popup, the one on the panel fades its content. The popup starts transparent, as a hidden
        // one would, so that a test sees showView raise the alpha.
        engine::GameObject* object = engine::GameObject::create(name);
        T* popup = object->addComponent<T>();
        popup->canvasGroup = object->addComponent<engine::CanvasGroup>();
        popup->canvasGroup->alpha = 0;
        engine::GameObject* panel = engine::GameObject::create("Panel", &object->transform());
        popup->rootTrans = &engine::RectTransform::of(*panel);
        popup->contentGroup = panel->addComponent<engine::CanvasGroup>();
        return popup;
    }
    engine::Text* textUnder(engine::Component* popup, const char* name) {
        return engine::GameObject::create(name, &popup->transform())->addComponent<engine::Text>();
    }
    engine::Button* buttonUnder(engine::Component* popup, const char* name) {
        return engine::GameObject::create(name, &popup->transform())->addComponent<engine::Button>();
    }

    // Level `level` built as PlayGame builds it, then played (the start-goal panel has hidden).
    void playLevel(int level) {
        // playGame leaves the board READY; the state is then set by hand, so no test has to wait
        // for the start-goal panel. Tests about that panel call playGame themselves.
        game->levelIndex = level;
        game->playGame();
        game->currentGameState = State::PLAYING;
    }

    // The ad service with its SDK bridge and feature flags; `adsReady` grants every rewarded video.
    void installAds(bool adsReady) {
        // The empty factory makes the bubble a bare object, enough to be counted by name.
        engine::Resources::registerTemplateFactory(kBubblePath, [](engine::GameObject&) {});
        engine::GameObject* object = engine::GameObject::create("AdManager");
        flags = object->addComponent<FeatureFlags>();
        // Values that are not on/off flags fail the cast and keep what they hold. noRvs is set
        // after the loop, which would otherwise be able to switch it off again.
        for (FeatureValue* value : flags->flags)
            if (auto* flag = dynamic_cast<FeatureFlag*>(value)) flag->setEnabled(false);
        // With noRvs on, a rewarded ad pays out on the next frame without a video; with it off,
        // these tests have no ad ready, and a request raises the bubble instead.
        flags->noRvs.setEnabled(adsReady);
        ads = object->addComponent<AdManager>();
        ads->adNotReadyFeedback = engine::AssetRef<engine::GameObject>(std::string(kBubblePath));
        ads->managedAds = object->addComponent<KestraneManagedAds>();
        step();
    }
    // Lives spent as play spends them, so the recovery counts from now.
    void spendLives(int count) {
        for (int k = 0; k < count; ++k)
            lives->consumeLife();
    }
    // Counts direct children only: a bubble is expected right under the button that asked for the
    // ad, and one raised elsewhere is not found.
    static int bubblesUnder(const engine::Component& control) {
        int n = 0;
        for (engine::Transform* child : control.transform().children())
            if (child->gameObject().name() == "hexa-popup-bubble(Clone)") ++n;
        return n;
    }

    Hexa::LivesManager* lives = nullptr;
    // Null until installAds has run; a test that flips noRvs has to call it first.
    FeatureFlags* flags = nullptr;
    AdManager* ads = nullptr;
};

// --- the shared popup count -------------------------------------------------------------------------

TEST_F(HexaPopupsTest, APopupShownInPlayHoldsTheBoardAndGivesPlayBackWhenHidden) {
    auto* popup = makePopup<Hexa::QuitGamePopup>("Quit");
    game->currentGameState = State::PLAYING;
    popup->showView();
    // The popup remembers the state it found and puts SHOW_POPUP in its place, which is what holds
    // the board.
    EXPECT_EQ(game->currentGameState, State::SHOW_POPUP);
    EXPECT_EQ(popup->lastState, State::PLAYING);
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(popup->canvasGroup->alpha, 1);
    EXPECT_TRUE(popup->canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(popup->rootTrans->transform().localScale().x, Hexa::BasePopup::kShowFromScale);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup->rootTrans->transform().localScale().x, 1.f);

    popup->hideView();
    // The state comes back at the call, while the panel is still closing. isShow follows the
    // animation instead: still true after 0.1 s, false by 0.25 s.
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    runSeconds(0.1f);
    EXPECT_TRUE(popup->isShow) << "the panel bumps out and shrinks first";
    runSeconds(0.15f);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(popup->canvasGroup->alpha, 0);
    EXPECT_FALSE(popup->canvasGroup->interactable);
    EXPECT_FALSE(popup->canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(popup->rootTrans->transform().localScale().x, Hexa::BasePopup::kShrinkScale);
}

// Two popups over a board in play, closed in either order: the board stays held until the last one.
TEST_F(HexaPopupsTest, OverlappingPopupsGivePlayBackOnlyWhenTheLastCloses) {
    // Each pass builds its own pair of popups, so no flag or remembered state of the first order
    // leaks into the second.
    for (const bool outerFirst : {true, false}) {
        SCOPED_TRACE(outerFirst ? "outer closed first" : "inner closed first");
        auto* outer = makePopup<Hexa::PopupSetting>("Settings");
        auto* inner = makePopup<Hexa::QuitGamePopup>("Quit");
        game->currentGameState = State::PLAYING;
        outer->showView();
        inner->showView();
        // The inner popup has seen only SHOW_POPUP. With the outer closed first, the count goes 2,
        // 1, 0 and the inner is the last to close; if it gave back its own lastState, the board
        // would stay held for good. The result must therefore be PLAYING whichever popup goes
        // last.
        EXPECT_EQ(inner->lastState, State::SHOW_POPUP);
        EXPECT_EQ(game->openPopups(), 2);
        (outerFirst ? outer : static_cast<Hexa::BasePopup*>(inner))->hideView();
        EXPECT_EQ(game->currentGameState, State::SHOW_POPUP);
        (outerFirst ? static_cast<Hexa::BasePopup*>(inner) : outer)->hideView();
        EXPECT_EQ(game->currentGameState, State::PLAYING);
        EXPECT_EQ(game->openPopups(), 0);
        // Lets both closing animations end before the next pass sets the state anew.
        runSeconds(0.3f);
    }
}

// The second show must neither raise the count nor overwrite lastState with SHOW_POPUP, or the
// single hide below would not bring PLAYING back.
TEST_F(HexaPopupsTest, APopupShownTwiceCountsOnceAndAHiddenOneGivesNothingBack) {
    auto* popup = makePopup<Hexa::PopupSetting>("Settings");
    game->currentGameState = State::PLAYING;
    popup->showView();
    popup->showView();
    EXPECT_EQ(game->openPopups(), 1);
    popup->hideView();
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    // HOME is set by hand to tell the cases apart: a second hide that gave its state back again
    // would turn it into PLAYING, and one that counted again would take the count below zero.
    game->currentGameState = State::HOME;
    popup->hideView();
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_EQ(game->openPopups(), 0);
}

// The quit popup goes home over the settings popup: closing the settings afterwards keeps HOME.
TEST_F(HexaPopupsTest, AStateSetWhilePopupsAreOpenStandsWhenTheyClose) {
    auto* settingsPopup = makePopup<Hexa::PopupSetting>("Settings");
    auto* quit = makePopup<Hexa::QuitGamePopup>("Quit");
    playLevel(2);
    // Three of the possible lives, so that the one lost by leaving the level shows as 2.
    lives->lives = 3;
    settingsPopup->showView();
    quit->showView();
    quit->backToHome();
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_EQ(lives->lives, 2);
    // This popup was opened in play and so remembers PLAYING. Its hide may give that back only
    // while the state is still SHOW_POPUP; here HOME was set in between and has to stand.
    settingsPopup->hideView();
    EXPECT_EQ(game->currentGameState, State::HOME);
}

TEST_F(HexaPopupsTest, APopupDestroyedWhileShownReleasesTheBoard) {
    auto* popup = makePopup<Hexa::PopupSetting>("Settings");
    game->currentGameState = State::PLAYING;
    popup->showView();
    // No hideView is called: the release has to come from the destruction itself, which the next
    // step carries out. Without it the count would stay at 1 and the board would be held with
    // nothing on screen to close.
    engine::destroy(&popup->gameObject());
    step();
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    EXPECT_EQ(game->openPopups(), 0);
}

// --- win popup --------------------------------------------------------------------------------------

class PopupWinTest : public HexaPopupsTest {
  protected:
    void SetUp() override {
        HexaPopupsTest::SetUp();
        popup = makePopup<Hexa::PopupWin>("Win");
        popup->goalTxt = textUnder(popup, "Goal");
        popup->currentLevelTxt = textUnder(popup, "Level");
        popup->rewardNonAdsTxt = textUnder(popup, "Reward");
        popup->rewardWithAdsTxt = textUnder(popup, "RewardX2");
        popup->nextBtn = buttonUnder(popup, "Next");
        popup->x2ClaimBtn = buttonUnder(popup, "ClaimX2");
        // The popup opens from the manager's event, not from showGameWin. initView goes first so
        // that the labels and the reward are set when the popup appears.
        game->onWinSpinEnded.addListener([this] {
            popup->initView();
            popup->showView();
        });
        playLevel(7);
        // Zeroed so that the coins read in the tests are exactly what the popup paid.
        game->coinValue = game->shownCoinValue = 0;
        game->showGameWin();
        // The win spin lasts two seconds; 2.1 s puts each test just after its end, with the popup
        // open.
        runSeconds(2.1f);
    }
    Hexa::PopupWin* popup = nullptr;
};

// The win has already saved level 8 as the next one, while the popup still speaks of level 7. Its
// figures must come from the board that was won, not from the level to play next.
TEST_F(PopupWinTest, AtLevelSevenItShowsTheLevelTheGoalAndBothRewards) {
    ASSERT_TRUE(popup->isShow) << "opened once the win spin ended";
    EXPECT_EQ(game->currentGameState, State::GAME_WIN) << "the win popup leaves the state alone";
    EXPECT_EQ(popup->currentLevelTxt->text, "LEVEL 7");
    EXPECT_EQ(popup->goalTxt->text, "27");
    EXPECT_EQ(popup->rwValue, 35);
    EXPECT_EQ(popup->rewardNonAdsTxt->text, "35");
    EXPECT_EQ(popup->rewardWithAdsTxt->text, "70");
    EXPECT_EQ(settings.store().getInt("CurrentLevel"), 8);
}

// The clock here runs 0.5 s, then 0.9 s, then 0.15 s. At 1.4 s the state is still GAME_WIN, at
// 1.55 s the next board is READY, which brackets the delay of 1.5 s.
TEST_F(PopupWinTest, NextCreditsAtOnceAndBuildsTheNextBoardOneAndAHalfSecondsLater) {
    popup->nextLevel();
    EXPECT_EQ(game->coinValue, 35);
    EXPECT_FALSE(popup->nextBtn->interactable);
    EXPECT_FALSE(popup->x2ClaimBtn->interactable);
    runSeconds(0.5f);
    popup->nextLevel();  // both buttons are off: nothing more is paid
    popup->claimX2();
    // The first two calls go straight to the handlers, which must refuse by themselves; this one
    // goes through the button, which refuses because it is not interactable.
    EXPECT_FALSE(popup->nextBtn->press());
    runSeconds(0.9f);
    EXPECT_EQ(game->coinValue, 35);
    EXPECT_EQ(game->currentGameState, State::GAME_WIN);
    EXPECT_TRUE(generator->bottomCellList.empty()) << "the won board is gone, the next not built yet";
    runSeconds(0.15f);
    EXPECT_EQ(game->currentGameState, State::READY);
    ASSERT_TRUE(generator->levelConfig);
    EXPECT_EQ(generator->levelConfig->resourcePath(), "levels/map_8");
    EXPECT_EQ(game->boardLevelIndex, 8);
    // The same popup serves the next win, so its buttons have to come back on.
    EXPECT_TRUE(popup->nextBtn->interactable);
    // A payment that came late would show by now, and the shown count has had time to run up to
    // the real one.
    runSeconds(1);
    EXPECT_EQ(game->coinValue, 35);
    EXPECT_EQ(game->shownCoinValue, 35);
}

// A refused claim must leave the popup as it was: no coins, no locked buttons and no next board on
// its way.
TEST_F(PopupWinTest, TheDoubleClaimWithNoAdReadyShowsTheBubbleAndPaysNothing) {
    installAds(false);
    popup->claimX2();
    EXPECT_EQ(bubblesUnder(*popup->x2ClaimBtn), 1);
    // Longer than the 1.5 s after which a paid claim builds the next board, so a wrongly started
    // one would have left GAME_WIN.
    runSeconds(2);
    EXPECT_EQ(game->coinValue, 0);
    EXPECT_EQ(game->currentGameState, State::GAME_WIN);
    EXPECT_TRUE(popup->nextBtn->interactable) << "Next still works";
    popup->nextLevel();
    EXPECT_EQ(game->coinValue, 35);
}

// 35 doubled gives 70. If the press on Next during the ad counted as well, the sum would be 105,
// and if it took the place of the claim, 35.
TEST_F(PopupWinTest, TheDoubleClaimPaysTwiceTheRewardWhenTheAdRewards) {
    installAds(true);
    popup->claimX2();
    popup->nextLevel();  // pressed while the ad runs: ignored
    // The reward arrives a frame after the request, not inside claimX2.
    step(2);
    EXPECT_EQ(game->coinValue, 70);
    runSeconds(1.6f);
    EXPECT_EQ(game->currentGameState, State::READY);
    EXPECT_EQ(game->coinValue, 70);
}

// The reward is worked out from boardLevelIndex, so the largest int drives it past the range. The
// reward, its double and the sum with the coins must each stop at 2147483647; a wrapped value
// would show as a negative label or take coins away.
TEST_F(PopupWinTest, TheRewardOfTheLastLevelNumberStopsAtTheInt32Maximum) {
    game->boardLevelIndex = std::numeric_limits<int>::max();
    // Ten below the maximum: adding the reward overflows unless the sum is capped too.
    game->coinValue = std::numeric_limits<int>::max() - 10;
    popup->initView();
    EXPECT_EQ(popup->rwValue, std::numeric_limits<int>::max());
    EXPECT_EQ(popup->rewardNonAdsTxt->text, "2147483647");
    EXPECT_EQ(popup->rewardWithAdsTxt->text, "2147483647");
    popup->nextLevel();
    EXPECT_EQ(game->coinValue, std::numeric_limits<int>::max());
    EXPECT_EQ(onDisk("Coin"), std::numeric_limits<int>::max());
}

// --- lose popup -------------------------------------------------------------------------------------

class PopupLoseTest : public HexaPopupsTest {
  protected:
    void SetUp() override {
        HexaPopupsTest::SetUp();
        popup = makePopup<Hexa::PopupLose>("Lose");
        // The offer is scaled on its own, apart from the panel, so it needs a transform of its
        // own.
        popup->offerTrans = &engine::GameObject::create("Offer", &popup->transform())->transform();
        // As with the win, the popup waits for the manager's event, here one second after the
        // loss: closed at 0.9 s, open at 1.1 s.
        game->onLoseWaitEnded.addListener([this] { popup->showView(); });
        playLevel(3);
        // Four filled cells, one more than a continue clears, so that exactly one is left to tell
        // "three cleared" from "all cleared".
        for (auto [row, col] : {std::pair{0, 0}, {1, 0}, {0, 1}, {-1, 1}})
            placeStack(boardCell(row, col), {{2, 3}});
        game->showGameLose();
        runSeconds(0.9f);
        EXPECT_FALSE(popup->isShow) << "a second after the loss";
        runSeconds(0.2f);
    }
    // A cell may hold no column, or a column with nothing in it; neither counts as filled.
    int filledStacks() const {
        int n = 0;
        for (const auto& cell : generator->bottomCellList)
            if (cell->hexaColumn && cell->hexaColumn->hasCells()) ++n;
        return n;
    }
    Hexa::PopupLose* popup = nullptr;
};

// 0.1 s after opening, the offer is still at scale zero while the popup already counts as shown.
// By 1.4 s later both the content and the offer have reached full size.
TEST_F(PopupLoseTest, ItGrowsInWithTheOfferLastAndLeavesTheStateAlone) {
    ASSERT_TRUE(popup->isShow);
    EXPECT_EQ(game->currentGameState, State::GAME_OVER);
    EXPECT_EQ(popup->offerTrans->localScale().x, 0);
    runSeconds(1.4f);
    EXPECT_FLOAT_EQ(popup->contentGroup->alpha, 1);
    EXPECT_FLOAT_EQ(popup->offerTrans->localScale().x, 1);
}

// One coin short of the price of 100: nothing is charged, cleared or closed.
TEST_F(PopupLoseTest, ContinueWithNinetyNineCoinsDoesNothing) {
    game->coinValue = 99;
    popup->retriveByCoin();
    EXPECT_EQ(game->coinValue, 99);
    EXPECT_EQ(game->currentGameState, State::GAME_OVER);
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(filledStacks(), 4);
}

TEST_F(PopupLoseTest, ContinueWithAHundredCoinsClearsThreeStacksReshufflesAndPlaysOn) {
    game->coinValue = 100;
    // The button is set so that its cool-down can be read: it goes off only if the continue really
    // shuffled the holder, which full pieces alone would not prove.
    holder->shuffleBtn = buttonUnder(popup, "Shuffle");
    popup->retriveByCoin();
    EXPECT_EQ(game->coinValue, 0);
    EXPECT_EQ(settings.store().getInt("Coin"), 0);
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    EXPECT_EQ(filledStacks(), 1);
    EXPECT_EQ(holder->hexaColumnList.size(), 3u);
    for (const auto& piece : holder->hexaColumnList)
        EXPECT_TRUE(piece->hasCells());
    EXPECT_FALSE(holder->shuffleBtn->interactable) << "the holder was shuffled: its cool-down runs";
    // The popup was opened in GAME_OVER. Once its closing animation is over, the state must still
    // be the PLAYING that the continue set.
    runSeconds(0.3f);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(game->currentGameState, State::PLAYING) << "the hide gives no older state back";
}

TEST_F(PopupLoseTest, HomeWithTheLastLifeLeavesNoneAndHomePlayStartsNothing) {
    // The last life: leaving the lost level takes it, so the count reaches zero and the home
    // view's Play is then refused.
    lives->lives = 1;
    popup->goToHome();
    EXPECT_EQ(lives->lives, 0);
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_TRUE(generator->bottomCellList.empty());
    auto* home = engine::GameObject::create("Home")->addComponent<Hexa::HomeView>();
    home->playGame();
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_TRUE(generator->bottomCellList.empty());
}

TEST_F(PopupLoseTest, HomeDuringInfiniteLivesCostsNothing) {
    // Three of five lives are spent first. With room both below and above the count of 2, a life
    // taken or given by mistake would show.
    spendLives(3);
    lives->giveInifinite(10);
    step();
    ASSERT_TRUE(lives->hasInfiniteLives());
    // Read after the grant, so that the comparison covers goToHome alone.
    const int before = lives->lives;
    popup->goToHome();
    EXPECT_EQ(lives->lives, before);
    EXPECT_EQ(settings.store().getInt("Lives"), before);
    EXPECT_EQ(game->currentGameState, State::HOME);
}

TEST_F(PopupLoseTest, TheAdContinueGoesOnOnlyWhenTheAdRewards) {
    // With no coins, a continue can have come only from the ad.
    game->coinValue = 0;
    popup->retriveAdsBtn = &engine::RectTransform::of(*engine::GameObject::create("Ad", &popup->transform()));
    installAds(false);
    popup->retriveByAds();
    step(2);
    EXPECT_EQ(game->currentGameState, State::GAME_OVER);
    EXPECT_EQ(bubblesUnder(*popup->retriveAdsBtn), 1);
    // The refused ad left GAME_OVER and the popup in place, so the same button can be tried again;
    // now the ad pays and one of the four stacks is left, as after a continue for coins.
    flags->noRvs.setEnabled(true);
    popup->retriveByAds();
    step(2);
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    EXPECT_EQ(filledStacks(), 1);
    EXPECT_EQ(game->coinValue, 0);
}

// --- start-goal panel, settings popup ---------------------------------------------------------------

TEST_F(HexaPopupsTest, TheStartGoalPanelLetsTheBoardPlayTwoAndAQuarterSecondsAfterItStarts) {
    auto* panel = makePopup<Hexa::StartGoalPanel>("StartGoal");
    panel->levelTxt = textUnder(panel, "Level");
    panel->goalTxt = textUnder(panel, "Goal");
    // playLevel is not used here: it would set PLAYING itself and hide what the panel does.
    game->levelIndex = 4;
    game->playGame();
    panel->initView();
    panel->showView();
    EXPECT_EQ(panel->levelTxt->text, "Level 4");
    EXPECT_EQ(panel->goalTxt->text, "24");
    EXPECT_EQ(game->currentGameState, State::READY);
    runSeconds(1.05f);
    EXPECT_FLOAT_EQ(panel->rootTrans->transform().localScale().x, 1.f) << "grown in a second";
    // The checks fall at 1.05 s, 2.15 s and 2.3 s after the show: the panel is fully grown, then
    // still holding the board READY, then gone with the board in play.
    runSeconds(1.1f);
    EXPECT_EQ(game->currentGameState, State::READY);
    EXPECT_TRUE(panel->isShow);
    runSeconds(0.15f);
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    EXPECT_FALSE(panel->isShow);
}

TEST_F(HexaPopupsTest, TheStartGoalPanelOfABoardLeftMeanwhileDoesNotPlayIt) {
    auto* panel = makePopup<Hexa::StartGoalPanel>("StartGoal");
    game->playGame();
    panel->showView();
    // Home is reached at 1 s, before the panel's start is due at 2.25 s. The test then runs to 3
    // s, past that moment; a delayed start that did not look at the state would put the home
    // screen into PLAYING.
    runSeconds(1);
    game->backToHome();
    runSeconds(2);
    EXPECT_EQ(game->currentGameState, State::HOME);
}

TEST_F(HexaPopupsTest, TheSettingsPopupShowsItsHomeButtonOnlyOverABoardInPlay) {
    auto* popup = makePopup<Hexa::PopupSetting>("Settings");
    popup->homeBtn = &engine::RectTransform::of(*engine::GameObject::create("Home", &popup->transform()));
    // Each row starts the button in the state that the rule has to change, or keep. PLAYING
    // switches it on and HOME switches it off. SHOW_POPUP does not tell what lies under the other
    // popup, so the button stays as it was, shown for both values.
    const struct {
        State state;
        bool activeBefore;
        bool activeAfter;
    } cases[] = {{State::PLAYING, false, true},
                 {State::HOME, true, false},
                 {State::SHOW_POPUP, true, true},
                 {State::SHOW_POPUP, false, false}};
    for (const auto& c : cases) {
        popup->homeBtn->gameObject().setActive(c.activeBefore);
        game->currentGameState = c.state;
        popup->initView();
        EXPECT_EQ(popup->homeBtn->gameObject().activeSelf(), c.activeAfter) << int(c.state);
    }
}

// --- refill and gifts -------------------------------------------------------------------------------

TEST_F(HexaPopupsTest, ALifeForCoinsIsChargedOnlyWhenItCanBeAdded) {
    auto* popup = makePopup<Hexa::PopupRefillLives>("Refill");
    // A life costs 150 and five is the most. The rows are: exact price with room, exact price but
    // full, one coin short, and more than enough, where 400 - 150 leaves 250 and one life is
    // added, not as many as the coins would buy.
    const struct {
        int coins;
        int livesBefore;
        int coinsAfter;
        int livesAfter;
    } cases[] = {{150, 4, 0, 5}, {150, 5, 150, 5}, {149, 4, 149, 4}, {400, 2, 250, 3}};
    for (const auto& c : cases) {
        game->coinValue = c.coins;
        lives->lives = c.livesBefore;
        popup->moreLivesByCoin();
        EXPECT_EQ(game->coinValue, c.coinsAfter) << c.coins << " coins, " << c.livesBefore << " lives";
        EXPECT_EQ(lives->lives, c.livesAfter) << c.coins << " coins, " << c.livesBefore << " lives";
    }
}

TEST_F(HexaPopupsTest, ALifeForAnAdComesOnlyWhenTheAdRewards) {
    auto* popup = makePopup<Hexa::PopupRefillLives>("Refill");
    popup->moreLivesAdsBtn =
        &engine::RectTransform::of(*engine::GameObject::create("Ad", &popup->transform()));
    // Five less two leaves three, with room for the life that the ad gives.
    spendLives(2);
    installAds(false);
    popup->showView();
    popup->moreLivesByAds();
    step(2);
    EXPECT_EQ(lives->lives, 3);
    EXPECT_EQ(bubblesUnder(*popup->moreLivesAdsBtn), 1);
    EXPECT_EQ(game->openPopups(), 1) << "the popup stays, so its bubble shows";
    // With the ad paying, the same call adds the life and also closes the popup, so the count of
    // open popups falls to 0.
    flags->noRvs.setEnabled(true);
    popup->moreLivesByAds();
    step(2);
    EXPECT_EQ(lives->lives, 4);
    EXPECT_EQ(game->openPopups(), 0);
}

TEST_F(HexaPopupsTest, AGiftListIsShownByKindAndGrantedOnceAtOnce) {
    auto* popup = makePopup<Hexa::PopupQuestGiftReward>("Gift");
    // One child object for each kind of gift, which initView switches on or off by what the model
    // holds.
    const auto group = [&](const char* name) {
        return engine::GameObject::create(name, &popup->transform());
    };
    popup->goCoin = group("Coin");
    popup->goHammer = group("Hammer");
    popup->goSwap = group("Swap");
    popup->goShuffle = group("Shuffle");
    popup->goHeart = group("Heart");
    popup->textCoin = textUnder(popup, "CoinText");
    popup->textHammer = textUnder(popup, "HammerText");
    // Both start above zero, so a gift that replaced the amount instead of adding to it would show
    // 100 and 2, not 110 and 3.
    game->coinValue = game->shownCoinValue = 10;
    game->hammerBoosterValue = 1;
    // The model has to be set before initView, which reads it for the groups and the amounts.
    popup->setModel({{Reward::COIN, 100}, {Reward::HAMMER, 2}});
    popup->initView();
    popup->showView();
    EXPECT_TRUE(popup->goCoin->activeSelf());
    EXPECT_TRUE(popup->goHammer->activeSelf());
    EXPECT_FALSE(popup->goSwap->activeSelf());
    EXPECT_FALSE(popup->goHeart->activeSelf());
    EXPECT_EQ(popup->textCoin->text, "100");
    EXPECT_EQ(popup->textHammer->text, "2");

    popup->claimReward();
    EXPECT_EQ(game->coinValue, 110);
    EXPECT_EQ(settings.store().getInt("Coin"), 110);
    EXPECT_EQ(game->hammerBoosterValue, 3);
    EXPECT_EQ(settings.store().getInt("Hammer"), 3);
    // Pressed again while the popup is still closing: the first claim must have used up the gift,
    // as the closing alone does not stop a second call.
    popup->claimReward();
    EXPECT_EQ(game->coinValue, 110) << "a second press pays nothing";
    EXPECT_EQ(game->hammerBoosterValue, 3);
    runSeconds(1);
    EXPECT_EQ(game->shownCoinValue, 110);
    EXPECT_FALSE(popup->isShow);
}

TEST_F(HexaPopupsTest, AGiftOfLivesFillsThemAndTheNextGiftShowsOnlyItsOwnKinds) {
    auto* popup = makePopup<Hexa::PopupQuestGiftReward>("Gift");
    popup->goCoin = engine::GameObject::create("Coin", &popup->transform());
    popup->goHeart = engine::GameObject::create("Heart", &popup->transform());
    popup->goShuffle = engine::GameObject::create("Shuffle", &popup->transform());
    lives->lives = 1;
    game->shuffleBoosterValue = 0;
    popup->setModel({{Reward::COIN, 50}});
    // The first gift switches the coin group on, so the second initView has to switch it off, not
    // just switch its own groups on.
    popup->initView();
    popup->setModel({{Reward::LIVE, 1}, {Reward::SHUFFLE, 3}});
    popup->initView();
    EXPECT_FALSE(popup->goCoin->activeSelf());
    EXPECT_TRUE(popup->goHeart->activeSelf());
    popup->claimReward();
    // The LIVE gift fills the lives up whatever its amount: from 1 life with an amount of 1 they
    // reach the maximum, not 2.
    EXPECT_EQ(lives->lives, lives->maxLives);
    EXPECT_EQ(game->shuffleBoosterValue, 3);
}

// --- the manager's events ---------------------------------------------------------------------------

TEST_F(HexaPopupsTest, TheBoardsEventsComeAtTheirTimesAndNotAfterTheBoardWasLeft) {
    // The listeners write into one list, so order and repeats are checked along with the names.
    std::vector<std::string> events;
    game->onBoardStarted.addListener([&] { events.push_back("started"); });
    game->onBoardWon.addListener([&] { events.push_back("won"); });
    game->onWinSpinEnded.addListener([&] { events.push_back("spin ended"); });
    game->onLoseWaitEnded.addListener([&] { events.push_back("lose wait ended"); });
    game->onCoinCredited.addListener(
        [&](int coins) { events.push_back("credited " + std::to_string(coins)); });
    playLevel(1);
    game->showGameWin();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "won"}));
    // At 1.9 s the spin has not ended, at 2.1 s it has.
    runSeconds(1.9f);
    EXPECT_EQ(events.size(), 2u);
    runSeconds(0.2f);
    EXPECT_EQ(events.back(), "spin ended");
    // The credit event carries the amount added, not the new total, and comes inside the call.
    game->addCoin(12);
    EXPECT_EQ(events.back(), "credited 12");

    events.clear();
    playLevel(2);
    game->showGameLose();
    runSeconds(0.9f);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    runSeconds(0.2f);
    EXPECT_EQ(events.back(), "lose wait ended");

    // A continue lost again within the second: one event, a second after the second loss.
    events.clear();
    game->showGameLose();
    runSeconds(0.5f);
    // Stands for the continue: the board is in play again halfway through the wait.
    game->currentGameState = State::PLAYING;
    game->showGameLose();
    // 1.4 s after the first loss and 0.9 s after the second. A wait left over from the first would
    // have ended at 1 s, so the empty list shows that the second loss replaced it.
    runSeconds(0.9f);
    EXPECT_TRUE(events.empty());
    runSeconds(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"lose wait ended"});

    events.clear();
    playLevel(2);
    game->showGameLose();
    game->backToHome();
    playLevel(3);
    game->showGameWin();
    game->backToHome();
    // Longer than both the lose wait and the win spin. "won" comes at the win itself and stays in
    // the list, while the two delayed events must die with the boards that were left.
    runSeconds(2.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "won"}));
}

}  // namespace
