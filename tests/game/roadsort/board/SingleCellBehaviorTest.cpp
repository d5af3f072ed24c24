/*
 * Checks that an object occupying one cell snaps to it when generated and is registered on the
 * grid once the level has started.
 */
#include "game/roadsort/board/SingleCellBehavior.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"

namespace {

// Refuses every placement, so a false answer from the grid's cell shows that the cell asked this
// object.
class Stop : public Jam::SingleCellBehavior {
  public:
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return false; }
    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
};

TEST(SingleCellBehaviorTest, RegistersOnItsCellWhenTheLevelStartsAndSnapsWhenGenerated) {
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    auto* grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
    auto* board =
        engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    board->grid = grid;
    auto* stop = engine::GameObject::create("Stop", &level->transform())->addComponent<Stop>();
    stop->board = board;
    // Placed off the centre, but by little enough that (3,4) is still the nearest cell; generate()
    // has to remove the offset.
    stop->transform().setPosition(grid->getWorldCellPosition(3, 4, true, true) +
                                  engine::Vector3{0.3f, 0, -0.2f});
    stop->generate();
    EXPECT_EQ(stop->cell, IntVec2(3, 4));
    EXPECT_EQ(stop->transform().position(), grid->getWorldCellPosition(3, 4, true, true));

    // The frames let the level start and initialize its objects; the registration is looked up
    // only after that.
    engine.runFrames(8, 1.0f / 60.0f);
    ASSERT_TRUE(stop->isInitialized());
    EXPECT_EQ(grid->getCellComponent<Jam::SingleCellBehavior>({3, 4}), stop);
    // A null placeable is enough here because the stop's canPlace ignores its arguments.
    EXPECT_FALSE(grid->getCell(3, 4)->canPlace(nullptr, {3, 4}));
}

}  // namespace
