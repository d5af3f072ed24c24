#include "game/hexa/HexaGameManager.h"

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/settings/settings.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using State = Hexa::GameManager::GAME_STATE;

class HexaGameManagerTest : public hexatest::HexaBoardTest {
  protected:
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(HexaGameManagerTest, FirstLaunchStoresTheStartValuesAndALaterLaunchReadsThemBack) {
    game->loadGame();
    const std::pair<const char*, int> first[] = {{"FirstGame", 1},        {"Coin", 50}, {"CurrentLevel", 1},
                                                 {"Hammer", 1},           {"Move", 1},  {"Shuffle", 1},
                                                 {"CurrentLuckyWheel", 1}};
    for (const auto& [key, value] : first)
        EXPECT_EQ(store().getInt(key, -1), value) << key;
    EXPECT_EQ(game->currentGameState, State::HOME);

    const std::pair<const char*, int> later[] = {{"Coin", 7}, {"CurrentLevel", 12}, {"Hammer", 0},
                                                 {"Move", 4}, {"Shuffle", 9},       {"CurrentLuckyWheel", 5}};
    for (const auto& [key, value] : later)
        store().setInt(key, value);
    store().flush();
    settings.reopen();
    game->loadGame();
    EXPECT_EQ(game->coinValue, 7);
    EXPECT_EQ(game->levelIndex, 12);
    EXPECT_EQ(game->hammerBoosterValue, 0);
    EXPECT_EQ(game->moveBoosterValue, 4);
    EXPECT_EQ(game->shuffleBoosterValue, 9);
    EXPECT_EQ(game->currentLuckyWheel, 5);
}

TEST_F(HexaGameManagerTest, AWinStoresTheNextLevelAndWheelAtOnceAndTheWheelStopsAtFive) {
    content.write("levels/map_1", record(flowerCells()));
    for (int wheel : {1, 4, 5}) {
        store().setInt("FirstGame", 1);
        store().setInt("CurrentLevel", 1);
        store().setInt("CurrentLuckyWheel", wheel);
        game->loadGame();
        game->playGame();
        game->showGameWin();
        EXPECT_EQ(game->currentGameState, State::GAME_WIN);
        EXPECT_EQ(store().getInt("CurrentLevel"), 2);
        EXPECT_EQ(store().getInt("CurrentLuckyWheel"), std::min(wheel + 1, 5));
        runSeconds(2.5f);
        game->backToHome();
    }
}

TEST_F(HexaGameManagerTest, TestModePlaysLevelTestAndNeverAdvances) {
    content.write("levels/map_4", record(flowerCells()));
    game->isTestMode = true;
    game->levelTest = 4;
    game->loadGame();
    EXPECT_EQ(game->levelIndex, 4);
    EXPECT_EQ(store().getInt("CurrentLevel"), 1);
    game->playGame();
    EXPECT_EQ(generator->bottomCellList.size(), 7u);
    game->showGameWin();
    runSeconds(2.5f);
    EXPECT_EQ(game->levelIndex, 4);
    EXPECT_EQ(store().getInt("CurrentLevel"), 1);
    EXPECT_EQ(store().getInt("CurrentLuckyWheel"), 1);
}

TEST_F(HexaGameManagerTest, CoinsAreStoredAtOnceAndTheCounterFollows) {
    game->loadGame();
    game->addCoin(35);
    EXPECT_EQ(game->coinValue, 85);
    EXPECT_EQ(store().getInt("Coin"), 85);
    EXPECT_EQ(game->shownCoinValue, 50);
    game->addCoin(5);
    runSeconds(0.8f);
    EXPECT_EQ(game->shownCoinValue, 90);
    EXPECT_EQ(store().getInt("Coin"), 90);
}

TEST_F(HexaGameManagerTest, SpendsBeyondTheBalanceAreRefused) {
    game->loadGame();
    EXPECT_FALSE(game->subCoin(51));
    EXPECT_EQ(game->coinValue, 50);
    EXPECT_TRUE(game->subCoin(50));
    EXPECT_EQ(store().getInt("Coin"), 0);
    EXPECT_FALSE(game->subCoin(1));

    EXPECT_TRUE(game->addHammerBooster(-1));
    EXPECT_FALSE(game->addHammerBooster(-1));
    EXPECT_EQ(store().getInt("Hammer"), 0);
    EXPECT_TRUE(game->addMoveBooster(2));
    EXPECT_EQ(store().getInt("Move"), 3);
    EXPECT_FALSE(game->addShuffleBooster(-2));
    EXPECT_EQ(game->shuffleBoosterValue, 1);
}

TEST_F(HexaGameManagerTest, TheGKeyGivesCoinsOnlyInADeveloperBuild) {
    game->loadGame();
    for (bool developer : {false, true}) {
        engine::Application::setDeveloperBuild(developer);
        engine::InputInjector::pressKey(engine::KeyCode::G);
        step(3);
    }
    engine::Application::setDeveloperBuild(false);
    EXPECT_EQ(game->coinValue, 50 + Hexa::GameManager::kDeveloperCoins);
}

}  // namespace
