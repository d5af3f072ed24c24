/*
 * Checks the home view against a real game manager on a small board: when its Play is allowed,
 * what its labels show, how it fades and how the game comes back to it. Play goes from the view
 * through the lives to the manager, which builds the board and leaves it READY. The tests share
 * one stored level, a lives manager and a count of the view's start events, and set the manager's
 * fields directly to reach a case.
 */
#include "game/hexa/HomeView.h"

#include "engine/ui/canvas_group.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/LivesManager.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using State = Hexa::GameManager::GAME_STATE;

class HomeViewTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        // The only stored level: a flower of seven cells, the count that a built board is checked
        // for.
        content.write("levels/map_1", record(flowerCells()));
        lives = engine::GameObject::create("Lives")->addComponent<Hexa::LivesManager>();
        game->livesManager = lives;
        engine::GameObject* viewObject = engine::GameObject::create("HomeView");
        home = viewObject->addComponent<Hexa::HomeView>();
        home->canvasGroup = viewObject->addComponent<engine::CanvasGroup>();
        home->currentLevelTxt = text("Level", viewObject);
        home->spinProgressTxt = text("Spin", viewObject);
        home->spinProgressBar =
            engine::GameObject::create("Bar", &viewObject->transform())->addComponent<engine::Image>();
        home->onGameStarted.addListener([this] { ++started; });
        game->loadGame();
    }
    static engine::Text* text(const char* name, engine::GameObject* parent) {
        return engine::GameObject::create(name, &parent->transform())->addComponent<engine::Text>();
    }
    Hexa::LivesManager* lives = nullptr;
    Hexa::HomeView* home = nullptr;
    int started = 0;
};

// The level is there to be built, so the empty board and the silent start event come from the
// lives alone.
TEST_F(HomeViewTest, PlayWithNoLivesStartsNothing) {
    lives->lives = 0;
    home->playGame();
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_TRUE(generator->bottomCellList.empty());
    EXPECT_EQ(started, 0);
}

TEST_F(HomeViewTest, PlayWithALifeBuildsTheBoardAndLeavesItReady) {
    lives->lives = 1;
    home->playGame();
    EXPECT_EQ(game->currentGameState, State::READY);
    EXPECT_EQ(generator->bottomCellList.size(), 7u);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(lives->lives, 1);  // playing spends no life
}

TEST_F(HomeViewTest, InitViewShowsTheLevelAndTheWheelProgress) {
    // Five wheel steps make a full bar: 3 of 5 fills 0.6 of it.
    game->levelIndex = 7;
    game->currentLuckyWheel = 3;
    home->initView();
    EXPECT_EQ(home->currentLevelTxt->text, "Level 7");
    EXPECT_EQ(home->spinProgressTxt->text, "3/5");
    EXPECT_FLOAT_EQ(home->spinProgressBar->fillAmount(), 0.6f);
}

TEST_F(HomeViewTest, AViewFadesInAndOutInATenthOfASecond) {
    home->hideView();
    // Halfway through the fade the view must still be partly visible, which tells a fade from a
    // plain switch-off.
    runSeconds(0.05f);
    EXPECT_GT(home->canvasGroup->alpha, 0);
    runSeconds(0.1f);
    EXPECT_EQ(home->canvasGroup->alpha, 0);
    EXPECT_FALSE(home->canvasGroup->interactable);
    EXPECT_FALSE(home->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(home->isShow);
    home->showView();
    runSeconds(0.15f);
    EXPECT_EQ(home->canvasGroup->alpha, 1);
    EXPECT_TRUE(home->canvasGroup->interactable);
    EXPECT_TRUE(home->isShow);
}

TEST_F(HomeViewTest, EveryEntryIntoHomeIsAnnounced) {
    int shown = 0;
    game->onShowHome.addListener([&] { ++shown; });
    lives->lives = 1;
    home->playGame();
    // Puts the READY board into play, so the way home starts from a running level.
    game->enterPlaying();
    game->backToHome();
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_EQ(shown, 1);
    // Loading while already at home announces it once more, so a listener must stand repeated
    // calls.
    game->loadGame();
    EXPECT_EQ(shown, 2);
}

TEST_F(HomeViewTest, TheLevelStartLeavesTheBoardToTheHomeViewWhenItStandsBeforePlay) {
    auto* level = game->gameObject().addComponent<HexaLevel>();
    // The same call has two outcomes: with the flag set the level stays unbuilt for Play to start,
    // without it the board is built and goes straight to PLAYING, past READY.
    game->startFromHome = true;
    level->startLevel();
    EXPECT_EQ(game->currentGameState, State::HOME);
    EXPECT_TRUE(generator->bottomCellList.empty());

    game->startFromHome = false;
    level->startLevel();
    EXPECT_EQ(game->currentGameState, State::PLAYING);
    EXPECT_EQ(generator->bottomCellList.size(), 7u);
}

}  // namespace
