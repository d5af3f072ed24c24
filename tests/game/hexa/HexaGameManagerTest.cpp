/*
 * Checks the game manager's stored progress, its coins and boosters, and how a won or lost board
 * changes them. The tests write values to the settings store, call loadGame to read them into the
 * manager, act on the manager, and then compare its fields with the store or with the file on
 * disk. loadGame therefore has to come after the stored values are set, and it also fills in the
 * values of a first launch. A board can be the family's own, whose win moves the stored level and
 * wheel on, or one that belongs to a road level, which leaves them alone and reports its end to
 * that level.
 */
#include "game/hexa/HexaGameManager.h"

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/settings/settings.h"
#include "game/core/LevelDefinition.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/QuestRules.h"
#include "game/util/StoredCounters.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using State = Hexa::GameManager::GAME_STATE;
using StoredCounters::kMax;
using StoredCounters::kMin;

class HexaGameManagerTest : public hexatest::HexaBoardTest {
  protected:
    // The store is one shared instance, so what a test writes here is what the manager loads, and
    // the other way round.
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(HexaGameManagerTest, FirstLaunchStoresTheStartValuesAndALaterLaunchReadsThemBack) {
    game->loadGame();
    const std::pair<const char*, int> first[] = {{"FirstGame", 1},        {"Coin", 50}, {"CurrentLevel", 1},
                                                 {"Hammer", 1},           {"Move", 1},  {"Shuffle", 1},
                                                 {"CurrentLuckyWheel", 1}};
    // The fallback of -1 is none of the expected values, so a key that was not stored fails the
    // check.
    for (const auto& [key, value] : first)
        EXPECT_EQ(store().getInt(key, -1), value) << key;
    EXPECT_EQ(game->currentGameState, State::HOME);

    // Each value differs from its first-launch value, so a load that wrote the start values again
    // would be noticed.
    const std::pair<const char*, int> later[] = {{"Coin", 7}, {"CurrentLevel", 12}, {"Hammer", 0},
                                                 {"Move", 4}, {"Shuffle", 9},       {"CurrentLuckyWheel", 5}};
    for (const auto& [key, value] : later)
        store().setInt(key, value);
    // Written out and then opened anew, so the second load reads the file and not values still
    // held in memory, as a restarted game would.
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
    // Wheel 1 goes to 2, 4 goes to 5, and 5 stays at 5.
    for (int wheel : {1, 4, 5}) {
        // The win of the round before stored level 2 and a new wheel, so both are put back before
        // loading.
        store().setInt("FirstGame", 1);
        store().setInt("CurrentLevel", 1);
        store().setInt("CurrentLuckyWheel", wheel);
        game->loadGame();
        game->playGame();
        game->showGameWin();
        EXPECT_EQ(game->currentGameState, State::GAME_WIN);
        // Read before any time passes: the progress is stored by the win itself, not after the
        // wait that follows it.
        EXPECT_EQ(store().getInt("CurrentLevel"), 2);
        EXPECT_EQ(store().getInt("CurrentLuckyWheel"), std::min(wheel + 1, 5));
        // Lets the win's delayed step run out, so it cannot fire in the next round.
        runSeconds(2.5f);
        game->backToHome();
    }
}

TEST_F(HexaGameManagerTest, TestModePlaysLevelTestAndNeverAdvances) {
    content.write("levels/map_4", record(flowerCells()));
    // Set before loadGame, which is where the test level takes the place of the stored one.
    game->isTestMode = true;
    game->levelTest = 4;
    game->loadGame();
    EXPECT_EQ(game->levelIndex, 4);
    EXPECT_EQ(store().getInt("CurrentLevel"), 1);
    game->playGame();
    // Seven cells show that board 4 was built, the only record written in this test.
    EXPECT_EQ(generator->bottomCellList.size(), 7u);
    game->showGameWin();
    runSeconds(2.5f);
    EXPECT_EQ(game->levelIndex, 4);
    EXPECT_EQ(store().getInt("CurrentLevel"), 1);
    EXPECT_EQ(store().getInt("CurrentLuckyWheel"), 1);
}

// A board of the main road (its level's definition names the family's board 3 as the road's level 19): the
// home is left, the screens show 19, the family's own stored level and wheel stay, and the board's end ends
// the level instead of opening the family's result popups.
TEST_F(HexaGameManagerTest, ABoardOfTheMainRoadLeavesTheFamilysProgressAndEndsItsLevel) {
    content.write("levels/map_3", record(flowerCells()));
    // Both results are played, since a loss has to reach the road level just as a win does.
    for (const bool won : {true, false}) {
        store().setInt("FirstGame", 1);
        store().setInt("CurrentLevel", 1);
        store().setInt("CurrentLuckyWheel", 2);
        // The road's number and the family's board number are kept apart: 19 is what the player
        // sees, 3 is the record that gets built.
        auto* definition = engine::GameObject::create("Level 19")->addComponent<LevelDefinition>();
        definition->playableGlobalLevelIndex = 19;
        definition->familyLevelIndex = 3;
        auto* level = engine::GameObject::create("Road Level")->addComponent<HexaLevel>();
        level->levelDefinition = definition;
        // The game has to sit under the level before frames run, because the level looks for its
        // manager among its descendants when it starts.
        game->transform().setParent(&level->transform());
        int homeLeft = 0, popups = 0;
        std::vector<bool> ends;
        // The listeners write to locals of this round; the scoped connections drop them when the
        // round ends, while the game itself lives on into the next.
        const engine::ScopedConnection left = game->onHomeLeft.addListener([&] { ++homeLeft; });
        const engine::ScopedConnection spin = game->onWinSpinEnded.addListener([&] { ++popups; });
        const engine::ScopedConnection wait = game->onLoseWaitEnded.addListener([&] { ++popups; });
        level->finishListeners.addListener([&](bool success) { ends.push_back(success); });
        game->loadGame();
        step(10);  // the level's life cycle reaches its start
        EXPECT_EQ(homeLeft, 1);
        EXPECT_EQ(game->boardLevelIndex, 3);
        EXPECT_EQ(game->shownLevelIndex(), 19);
        EXPECT_EQ(game->currentGameState, State::READY) << "the start-goal panel lets the board take touches";
        if (won)
            game->showGameWin();
        else
            game->showGameLose();
        runSeconds(2.5f);
        EXPECT_EQ(store().getInt("CurrentLevel"), 1) << won;
        EXPECT_EQ(store().getInt("CurrentLuckyWheel"), 2) << won;
        EXPECT_EQ(popups, 0) << won;
        // Exactly one end is reported, and it carries the result: {true} for a win, {false} for a
        // loss.
        EXPECT_EQ(ends, std::vector<bool>{won});
        // Taken out of the level first, or destroying the level would take the game with it before
        // the second round.
        game->transform().setParent(nullptr);
        engine::destroyImmediate(&level->gameObject());
    }
}

TEST_F(HexaGameManagerTest, CoinsAreStoredAtOnceAndTheCounterFollows) {
    game->loadGame();
    game->addCoin(35);
    EXPECT_EQ(game->coinValue, 85);
    EXPECT_EQ(store().getInt("Coin"), 85);
    // The shown value lags behind: 85 is already stored while the counter still reads 50.
    EXPECT_EQ(game->shownCoinValue, 50);
    // Comes while the counter is still running; it must then end at 50 + 35 + 5 = 90, not at the
    // first target of 85.
    game->addCoin(5);
    runSeconds(0.8f);
    EXPECT_EQ(game->shownCoinValue, 90);
    EXPECT_EQ(store().getInt("Coin"), 90);
}

TEST_F(HexaGameManagerTest, SpendsBeyondTheBalanceAreRefused) {
    game->loadGame();
    // Having 50, a spend of 51 is refused and changes nothing, while spending exactly 50 is
    // allowed and leaves 0.
    EXPECT_FALSE(game->subCoin(51));
    EXPECT_EQ(game->coinValue, 50);
    EXPECT_TRUE(game->subCoin(50));
    EXPECT_EQ(store().getInt("Coin"), 0);
    EXPECT_FALSE(game->subCoin(1));

    // Boosters are spent by adding a negative number. The single hammer can go once, from 1 to 0,
    // and the second call is refused instead of storing -1.
    EXPECT_TRUE(game->addHammerBooster(-1));
    EXPECT_FALSE(game->addHammerBooster(-1));
    EXPECT_EQ(store().getInt("Hammer"), 0);
    EXPECT_TRUE(game->addMoveBooster(2));
    EXPECT_EQ(store().getInt("Move"), 3);
    // Two are asked for and one is there: the spend is refused as a whole, and the one stays.
    EXPECT_FALSE(game->addShuffleBooster(-2));
    EXPECT_EQ(game->shuffleBoosterValue, 1);
}

TEST_F(HexaGameManagerTest, TheGKeyGivesCoinsOnlyInADeveloperBuild) {
    game->loadGame();
    // The key is pressed once in each kind of build, so a sum with kDeveloperCoins added just once
    // shows that the first press gave nothing.
    for (bool developer : {false, true}) {
        engine::Application::setDeveloperBuild(developer);
        engine::InputInjector::pressKey(engine::KeyCode::G);
        step(3);
    }
    // The flag belongs to the application, not to this test, and would stay set for the tests that
    // follow.
    engine::Application::setDeveloperBuild(false);
    EXPECT_EQ(game->coinValue, 50 + Hexa::GameManager::kDeveloperCoins);
}

TEST_F(HexaGameManagerTest, StoredValuesOutOfRangeLoadClampedWithOneLineNamingTheKey) {
    using Field = int Hexa::GameManager::*;
    // One stored value and the manager field it loads into, held as a pointer to member so that
    // one loop can check different fields.
    struct Case {
        const char* key;
        int stored;
        Field field;
        int expected;
    };
    // Coins and boosters have a floor of 0, the level and the wheel a floor of 1, and the wheel
    // also a ceiling of 5, so 9 loads as 5. The kMin rows check that the smallest int is clamped
    // like other negatives.
    const Case cases[] = {
        {"Coin", -5, &Hexa::GameManager::coinValue, 0},
        {"Coin", kMin, &Hexa::GameManager::coinValue, 0},
        {"CurrentLevel", 0, &Hexa::GameManager::levelIndex, 1},
        {"CurrentLevel", -4, &Hexa::GameManager::levelIndex, 1},
        {"CurrentLevel", kMin, &Hexa::GameManager::levelIndex, 1},
        {"Hammer", -1, &Hexa::GameManager::hammerBoosterValue, 0},
        {"Move", kMin, &Hexa::GameManager::moveBoosterValue, 0},
        {"Shuffle", -2, &Hexa::GameManager::shuffleBoosterValue, 0},
        {"CurrentLuckyWheel", 0, &Hexa::GameManager::currentLuckyWheel, 1},
        {"CurrentLuckyWheel", 9, &Hexa::GameManager::currentLuckyWheel, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store().deleteAll();
        // The other keys get values within range, so a logged line can come only from the key
        // under test, which is overwritten last. FirstGame is set too, so the load is not taken
        // for a first launch.
        for (const char* key : {"FirstGame", "Coin", "CurrentLevel", "Hammer", "Move", "Shuffle"})
            store().setInt(key, 3);
        store().setInt("CurrentLuckyWheel", 2);
        store().setInt(c.key, c.stored);
        store().flush();
        settings.reopen();
        // Cleared just before the load, so the counts below cover only the lines it writes.
        log.clear();
        game->loadGame();
        EXPECT_EQ(game->*c.field, c.expected);
        EXPECT_EQ(log.count("the stored \"" + std::string(c.key) + "\" is " + std::to_string(c.stored)), 1u);
        EXPECT_EQ(log.count("the stored \""), 1u) << "the other values were in range";
        // The repair reached the disk: the next launch reads it in range and says nothing.
        EXPECT_EQ(onDisk(c.key), c.expected);
        settings.reopen();
        log.clear();
        game->loadGame();
        EXPECT_EQ(game->*c.field, c.expected);
        EXPECT_EQ(log.count("the stored \""), 0u);
    }
}

TEST_F(HexaGameManagerTest, CountersStopAtTheInt32MaximumAndAWinNeverLowersTheLevel) {
    content.write("levels/map_1", record(flowerCells()));
    store().setInt("FirstGame", 1);
    store().setInt("Coin", kMax);
    store().setInt("CurrentLevel", kMax);
    // One below the maximum, so the addition further down would pass it by far.
    store().setInt("Hammer", kMax - 1);
    game->loadGame();
    game->playGame();  // no record of that number: the first one's board is built
    game->showGameWin();
    // One more than kMax would wrap to a negative number; the level stays where it is instead.
    EXPECT_EQ(game->levelIndex, kMax);
    EXPECT_EQ(store().getInt("CurrentLevel"), kMax);
    game->addCoin(68);
    EXPECT_EQ(game->coinValue, kMax);
    EXPECT_EQ(store().getInt("Coin"), kMax);
    runSeconds(0.8f);
    EXPECT_EQ(game->shownCoinValue, kMax);
    // kMax - 1 plus kMax stops at kMax, and the call still reports success.
    EXPECT_TRUE(game->addHammerBooster(kMax));
    EXPECT_EQ(store().getInt("Hammer"), kMax);
    // A spend of INT_MIN coins is not negated into an overflow.
    EXPECT_TRUE(game->subCoin(kMin));
    // The call succeeds but leaves the balance alone: a negative spend does not pay coins out.
    EXPECT_EQ(game->coinValue, kMax);
    EXPECT_TRUE(game->subCoin(kMax));
    EXPECT_EQ(game->coinValue, 0);
    // No time has passed since the spend: going down, the shown value follows at once, unlike the
    // counting up after addCoin.
    EXPECT_EQ(game->shownCoinValue, 0);
}

// Every stored change of the family asks the store to save at once: a store without a background writer
// writes the file there and then, so a second store opened on it (a restart after a kill) reads it.
TEST_F(HexaGameManagerTest, EveryStoredChangeIsOnDiskWithoutAnExitOrAFlush) {
    content.write("levels/map_1", record(flowerCells()));
    content.write("levels/map_2", record(flowerCells()));
    game->loadGame();
    // onDisk is compared after each change with no flush in between; the live store would show the
    // new value even if nothing had been written.
    EXPECT_EQ(onDisk("CurrentLevel"), 1) << "the first launch's values";
    EXPECT_EQ(onDisk("Coin"), 50);
    game->playGame();
    game->showGameWin();
    EXPECT_EQ(onDisk("CurrentLevel"), 2);
    EXPECT_EQ(onDisk("CurrentLuckyWheel"), 2);
    game->addCoin(35);
    EXPECT_EQ(onDisk("Coin"), 85);
    EXPECT_TRUE(game->subCoin(10));
    EXPECT_EQ(onDisk("Coin"), 75);
    EXPECT_TRUE(game->addHammerBooster(2));
    EXPECT_TRUE(game->addMoveBooster(-1));
    EXPECT_TRUE(game->addShuffleBooster(4));
    // Each booster began at 1: 1 + 2 = 3, 1 - 1 = 0 and 1 + 4 = 5.
    EXPECT_EQ(onDisk("Hammer"), 3);
    EXPECT_EQ(onDisk("Move"), 0);
    EXPECT_EQ(onDisk("Shuffle"), 5);

    // Two entries, so that index 1 exists for the call below.
    std::vector<Hexa::QuestItemData> quests(2);
    Hexa::addQuestProgress(quests, 1, 7);
    EXPECT_EQ(onDisk("QuestProgress1"), 7);
    // The gift at index 0 is stored under "Gift1", one higher than the index, while the quest key
    // above carries the number that was passed.
    EXPECT_TRUE(Hexa::claimStarGift(0, 15));
    EXPECT_EQ(onDisk("Gift1"), 1);
}

}  // namespace
