/*
 * Checks how a GridToggle edits its ordered list of waypoint cells and keeps a per-cell flag array
 * in step with it. The fixture wires a toggle to a 6 x 6 grid and presses the refresh button, so
 * the tests begin with a usable shape. They then change the path through tryToggleWaypoint, the
 * debug buttons or the list itself, and compare the toggles list with the flags.
 */
#include "game/grid/GridToggle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

class GridToggleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
        grid->gridWidth = 6;
        grid->gridHeight = 6;
        toggle = engine::GameObject::create("Toggle")->addComponent<Jam::GridToggle>();
        toggle->grid = grid;
        // Pressed only after the grid has its size and is assigned: the first tests index the
        // flags without calling resizeShape themselves.
        toggle->handleDebugButtonPressed(toggle->refreshGrid);
    }
    engine::LogCapture log;
    engine::Engine engine;
    Jam::Grid* grid = nullptr;
    Jam::GridToggle* toggle = nullptr;
};

TEST_F(GridToggleTest, OnlyTheEndsOfTheWaypointPathSwitchOff) {
    for (int y : {2, 3, 4})
        toggle->tryToggleWaypoint(2, y, true);
    const std::vector<IntVec2> all{{2, 2}, {2, 3}, {2, 4}};

    // (2, 3) lies between the two ends, so the call changes neither the list nor the flag.
    toggle->tryToggleWaypoint(2, 3, false);
    EXPECT_EQ(toggle->toggles, all);
    EXPECT_TRUE(toggle->isTogglesOnAtCell(2, 3));

    toggle->tryToggleWaypoint(2, 4, false);
    EXPECT_EQ(toggle->toggles, (std::vector<IntVec2>{{2, 2}, {2, 3}}));
    EXPECT_FALSE(toggle->isTogglesOnAtCell(2, 4));

    toggle->tryToggleWaypoint(2, 2, false);
    EXPECT_EQ(toggle->toggles, std::vector<IntVec2>{IntVec2(2, 3)});
    EXPECT_FALSE(toggle->isTogglesOnAtCell(2, 2));
    // With a single cell left in the list, getWaypoints gives null.
    EXPECT_EQ(toggle->getWaypoints(), nullptr);
}

TEST_F(GridToggleTest, ReverseMakesTheLastWaypointTheFirst) {
    toggle->tryToggleWaypoint(1, 1, true);
    toggle->tryToggleWaypoint(1, 2, true);
    toggle->tryToggleWaypoint(1, 3, true);
    toggle->handleDebugButtonPressed(toggle->reverse);
    EXPECT_EQ(toggle->toggles.front(), IntVec2(1, 3));
    // (1, 1) is now the last one: switching off (1, 3) removes the first.
    toggle->tryToggleWaypoint(1, 3, false);
    EXPECT_EQ(toggle->toggles, (std::vector<IntVec2>{{1, 2}, {1, 1}}));
}

TEST_F(GridToggleTest, PaddingShiftsStoredCellsAndResizeRestoresTheFlags) {
    toggle->gridPadding = 1;
    toggle->tryToggleWaypoint(3, 4, true);
    // The list holds the cell less the padding, (3 - 1, 4 - 1), while the flags keep the unshifted
    // cell. Resizing has to add the padding back to set (3, 4) again.
    EXPECT_EQ(toggle->toggles, std::vector<IntVec2>{IntVec2(2, 3)});
    toggle->resizeShape(6, 6);
    EXPECT_TRUE(toggle->shape(3, 4));

    toggle->handleDebugButtonPressed(toggle->clear);
    EXPECT_TRUE(toggle->toggles.empty());
    EXPECT_FALSE(toggle->shape(3, 4));
    EXPECT_EQ(toggle->shape.width(), 6);
}

TEST_F(GridToggleTest, CellsOutsideTheShapeFailWithTheArraysError) {
    EXPECT_FALSE(toggle->isTogglesOnAtCell(6, 0));
    EXPECT_THROW(toggle->tryToggleWaypoint(6, 0, true), std::out_of_range);
    // Written straight into the list, past the check in tryToggleWaypoint, so the bad cell first
    // meets the array when the resize restores flags.
    toggle->toggles = {{9, 9}};
    EXPECT_THROW(toggle->resizeShape(6, 6), std::out_of_range);
}

}  // namespace
