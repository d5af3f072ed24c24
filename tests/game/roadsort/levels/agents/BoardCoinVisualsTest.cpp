/*
 * Spawns one coin on a small board and follows its visual from creation to removal. The spawner
 * places the coin, the visualizer answers with a visual at the coin's cell and lists it, and
 * ending the coin takes it off the list. Templates and the registry are set up first, then grid
 * and board, and the visualizer is bound to the spawner before any coin appears.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "tests/support/service_stand_ins.h"

namespace {

TEST(BoardCoinVisualsTest, EveryCoinGetsACopyOfTheLevelsCoinVisualJustAboveItsCell) {
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    RoadSort::AgentVisualTemplates::registerFactories();
    engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
    auto* grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
    grid->resetCellRegistration();
    auto* board =
        engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    board->grid = grid;
    // Called by hand once the grid is assigned, because the board is used below before the engine
    // has run a single frame.
    board->initialize();
    auto* coins = engine::GameObject::create("Coins", &level->transform())
                      ->addComponent<RoadSort::BoardCollectibleSpawner>();
    coins->board = board;
    auto* visuals = engine::GameObject::create("Coin Visuals", &level->transform())
                        ->addComponent<RoadSort::BoardCoinVisualizer>();
    visuals->spawner = coins;
    // Must come before the spawn, so that the visualizer already hears the spawner. The visual is
    // then expected right after the call, with no frame in between.
    visuals->forceInitialize();

    RoadSort::BoardCollectible* coin = coins->spawnCollectible({2, 3});
    ASSERT_EQ(visuals->collectibles.size(), 1u);
    RoadSort::BoardCollectibleVisual* visual = visuals->collectibles.front().get();
    ASSERT_TRUE(dynamic_cast<RoadSort::BoardCoinVisual*>(visual));
    EXPECT_EQ(visual->collectible.get(), coin);
    EXPECT_EQ(visual->visualizer.get(), visuals);
    EXPECT_TRUE(visual->transform().isChildOf(visuals->transform()));
    // The visual floats 0.4 units above the cell centre, so the expected point is taken from the
    // grid and raised by that much.
    const engine::Vector3 above =
        grid->getWorldCellPosition({2, 3}, true, true) + engine::Vector3{0, 0.4f, 0};
    EXPECT_EQ(visual->transform().position(), above);

    coin->terminate();
    // Ending the coin is followed by two frames, which give its visual time to leave the list.
    engine.runFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(visuals->collectibles.empty()) << "an ended coin's visual leaves the list";
}

}  // namespace
