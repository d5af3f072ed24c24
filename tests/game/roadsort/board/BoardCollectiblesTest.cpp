/*
 * Runs coins on a road board through spawning, collection, copying and clean-up, and checks the
 * grid, the spawner's list and a persisted star count. The fixture writes the star counter's
 * content before a StarManager refers to it, then hangs a UI with a star panel and the spawner
 * under the scene's level. A spawned coin occupies its cell only once it is initialized, so the
 * tests choose when to call forceInitialize. An agent that enters a registered coin's cell ends
 * the coin; the star and the removal from the spawner's list come later, as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/StarManager.h"
#include "game/core/StarPanel.h"
#include "game/roadsort/board/BoardCollectible.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/ui/LevelUI.h"
#include "game/util/RandomUtils.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"

namespace {

using RoadSort::BoardCollectible;
using RoadSort::BoardCollectibleSpawner;
using RoadSort::PathAgent;

class BoardCollectiblesTest : public ::testing::Test {
  protected:
    // The asset path has to match in the write and in the AssetRef, as the reference finds the
    // counter by that string alone.
    BoardCollectiblesTest() {
        content.write("progress/stars", R"({"type": "PersistedInt", "fields": {"key": "Stars"}})");
        stars = engine::GameObject::create("Stars")->addComponent<StarManager>();
        stars->starCount = engine::AssetRef<PersistedInt>(std::string("progress/stars"));
        auto* ui = engine::GameObject::create("UI", &scene.level->transform())->addComponent<LevelUI>();
        ui->starPanel = engine::GameObject::create("Star Panel", &ui->transform())->addComponent<StarPanel>();
        scene.level->levelUi = ui;
        spawner = engine::GameObject::create("Coins", &scene.level->transform())
                      ->addComponent<BoardCollectibleSpawner>();
        spawner->board = scene.board;
        spawner->level = scene.level;
    }
    // A coin on the board cell, registered at once as at level start.
    BoardCollectible* coinAt(IntVec2 cell) {
        BoardCollectible* coin = spawner->spawnCollectible(cell);
        coin->forceInitialize();
        return coin;
    }
    // A visual for the coin, as the coin visualizer makes one.
    RoadSort::BoardCoinVisual* visualOf(BoardCollectible* coin) {
        // Only the link to the coin is set; the visual has no visualizer here, so it must manage
        // its own departure once the coin is collected.
        auto* visual = engine::GameObject::create("Coin Visual", &scene.level->transform())
                           ->addComponent<RoadSort::BoardCoinVisual>();
        visual->collectible = coin;
        return visual;
    }

    // Members are destroyed in reverse order, so the content and settings outlast the scene and
    // its objects.
    gametest::TempContent content;
    gametest::TempSettings settings;
    PathAgentTestScene scene;
    StarManager* stars = nullptr;
    BoardCollectibleSpawner* spawner = nullptr;
    // Initialized from scene, so it must stay declared after it. The path runs along row 5 from
    // column 1 to column 8 and so passes through {4, 5}, where the first test puts its coin.
    engine::VertexPath road = scene.straightPath({1, 5}, {8, 5});
};

TEST_F(BoardCollectiblesTest, ACoinGoesToTheAgentThatEntersItsCellAndAStarFollowsHalfASecondOrMoreLater) {
    BoardCollectible* coin = coinAt({4, 5});
    EXPECT_EQ(scene.grid->getCellComponent<BoardCollectible>({4, 5}), coin);
    EXPECT_NEAR(engine::Vector3::distance(coin->transform().position(), scene.centre({4, 5})), 0.0f, 1e-4f);
    // Held by handle because the visual is expected to go away during the test, and the later
    // check asks the handle whether it still refers to anything.
    engine::Handle<RoadSort::BoardCoinVisual> visual(visualOf(coin));
    PathAgent* agent = scene.agentAt(road, 0.5f);
    agent->initialize();
    int frames = 0;
    // The limit of 300 frames turns a coin that is never reached into a failed assertion below
    // instead of an endless loop.
    while (!coin->isTerminated() && frames < 300) {
        scene.frames(1);
        ++frames;
    }
    ASSERT_TRUE(coin->isTerminated());
    EXPECT_EQ(coin->collectedByAgent.get(), agent);
    EXPECT_FALSE(scene.grid->getCellComponent<BoardCollectible>({4, 5})) << "it left its cell";
    scene.frames(1);
    EXPECT_FALSE(visual) << "the visual flew off";
    // With the single frame above this makes 29 frames after collection without a star; the next
    // 18 make 47, by which there must be exactly one. The exact frame in between is left open.
    scene.frames(28);
    EXPECT_EQ(stars->getStarCount(), 0) << "not before half a second";
    scene.frames(18);
    EXPECT_EQ(stars->getStarCount(), 1) << "one star by three quarters of a second";
}

TEST_F(BoardCollectiblesTest, ACopiedBoardsCoinVisualsFollowTheCopiedCoins) {
    engine::GameObject* original = engine::GameObject::create("Board Copy Source", &scene.level->transform());
    auto* coin = engine::GameObject::create("Coin", &original->transform())->addComponent<BoardCollectible>();
    auto* visualizer = engine::GameObject::create("Coin Visuals", &original->transform())
                           ->addComponent<RoadSort::BoardCoinVisualizer>();
    auto* visual = engine::GameObject::create("Coin Visual", &visualizer->transform())
                       ->addComponent<RoadSort::BoardCoinVisual>();
    // The links run both ways between objects of the same subtree. A copy that carried them over
    // unchanged would have its visual follow the source's coin.
    visual->collectible = coin;
    visual->visualizer = visualizer;
    visualizer->collectibles.emplace_back(visual);

    engine::GameObject* copy = engine::instantiate(*original, &scene.level->transform());
    ASSERT_TRUE(copy);
    auto* copiedCoin = copy->getComponentInChildren<BoardCollectible>();
    auto* copiedVisual = copy->getComponentInChildren<RoadSort::BoardCoinVisual>();
    auto* copiedVisualizer = copy->getComponentInChildren<RoadSort::BoardCoinVisualizer>();
    // Guards the dereferences that follow, so a component missing from the copy fails here.
    ASSERT_TRUE(copiedCoin && copiedVisual && copiedVisualizer);
    EXPECT_EQ(copiedVisual->collectible.get(), copiedCoin) << "not the source's coin";
    EXPECT_EQ(copiedVisual->visualizer.get(), copiedVisualizer);
    ASSERT_EQ(copiedVisualizer->collectibles.size(), 1u);
    EXPECT_EQ(copiedVisualizer->collectibles[0].get(), copiedVisual);
}

TEST_F(BoardCollectiblesTest, RandomCoinsNeedFreeCells) {
    // A board of 2 by 2 has four cells and the loop fills them all. The coins from coinAt are in
    // the spawner's list too, so a size of 4 after asking for 10 means none was added.
    scene.board->boardWidth = 2;
    scene.board->boardHeight = 2;
    for (IntVec2 cell : {IntVec2{0, 0}, IntVec2{1, 0}, IntVec2{0, 1}, IntVec2{1, 1}})
        coinAt(cell);
    spawner->spawnRandomCollectibles(10);
    EXPECT_EQ(spawner->collectibles.size(), 4u) << "a full board takes no more coins";

    // One free cell, and every coin registers as it is made: at most one more fits.
    engine::destroyImmediate(&spawner->collectibles.back()->gameObject());
    // Initializing each coin inside the spawn call makes its cell count as taken for the next
    // draw. Without this listener several of the ten could land on the one free cell.
    spawner->spawnListeners.connect([](BoardCollectible* coin) { coin->forceInitialize(); });
    spawner->spawnRandomCollectibles(10);
    // Three coins are left after the removal and one cell is free, so 3 means no draw hit that
    // cell and 4 means one did. The destroyed coin may still have an entry in the list, hence the
    // test of each handle.
    int live = 0;
    for (const auto& c : spawner->collectibles)
        if (c) ++live;
    EXPECT_GE(live, 3);
    EXPECT_LE(live, 4);
}

TEST_F(BoardCollectiblesTest, CoinsMadeInOneGoBeforeTheyRegisterMayShareACell) {
    // With a single cell every draw must give {0, 0}, which makes the sharing certain rather than
    // a matter of chance.
    scene.board->boardWidth = 1;
    scene.board->boardHeight = 1;
    spawner->spawnRandomCollectibles(3);
    ASSERT_EQ(spawner->collectibles.size(), 3u) << "none registered yet, so every draw finds the cell free";
    for (const auto& c : spawner->collectibles)
        c->forceInitialize();
    // Each visit collects one of them.
    PathAgent* first = scene.agentAt(scene.straightPath({0, 0}, {3, 0}), 0.5f);
    // Counted straight after agentAt with no frame in between, so placing the agent on the cell is
    // itself the visit.
    int collected = 0;
    for (const auto& c : spawner->collectibles)
        if (c->isTerminated()) ++collected;
    EXPECT_EQ(collected, 1);
    PathAgent* second = scene.agentAt(scene.straightPath({0, 0}, {3, 0}), 0.5f);
    // Starts again from zero and counts the first agent's coin too, so 2 means the second visit
    // took one more.
    collected = 0;
    for (const auto& c : spawner->collectibles)
        if (c->isTerminated()) ++collected;
    EXPECT_EQ(collected, 2);
    (void)first;
    (void)second;
}

TEST_F(BoardCollectiblesTest, TheSpawnerDropsEndedCoinsOnlyWhileTheBoardIsActive) {
    BoardCollectible* coin = coinAt({2, 2});
    spawner->forceInitialize();
    // The board goes inactive before the coin ends, so no active frame can drop the coin first.
    // The coin still leaves its grid cell at once; only its entry in the spawner's list waits.
    scene.board->setActive(false);
    coin->terminate();
    EXPECT_FALSE(scene.grid->getCellComponent<BoardCollectible>({2, 2}));
    scene.frames(5);
    EXPECT_EQ(spawner->collectibles.size(), 1u) << "kept while the board is inactive";
    scene.board->setActive(true);
    scene.frames(40);
    EXPECT_TRUE(spawner->collectibles.empty());
}

}  // namespace
