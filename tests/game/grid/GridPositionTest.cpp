/*
 * Checks a component that stores one grid cell and tells listeners when it is set or cleared. The
 * stored position counts from the centre of the grid plus a padding, while callers pass and
 * receive absolute cells, so each access converts between the two. Listener keeps a record of what
 * it hears, which the tests compare with the state of the position.
 */
#include "game/grid/GridPosition.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/GridPositionAware.h"

namespace {

class Listener : public engine::Behaviour, public Jam::GridPositionAware {
  public:
    std::vector<IntVec2> heard;
    void handleGridPositionChanged(Jam::GridPosition& position) override {
        // The pair (-99, -99) records that the position was cleared. It lies outside the 9 by 9
        // grid, so it cannot be mistaken for a cell used here.
        heard.push_back(position.isSet ? position.getCell() : IntVec2{-99, -99});
    }
};

class GridPositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
        grid->gridWidth = grid->gridHeight = 9;
        position = engine::GameObject::create("Position")->addComponent<Jam::GridPosition>();
        position->grid = grid;
    }
    engine::LogCapture log;
    engine::Engine engine;
    Jam::Grid* grid = nullptr;
    Jam::GridPosition* position = nullptr;
};

TEST_F(GridPositionTest, RelativeCellsAreCountedFromTheCentrePlusPadding) {
    EXPECT_EQ(position->convertAbsoluteCellToRelative({4, 4}), IntVec2(0, 0));
    position->gridPadding = 1;
    // The centre of a 9 by 9 grid is cell 4, so with a padding of 1 the result is 4 - 4 - 1 = -1
    // on both axes.
    EXPECT_EQ(position->convertAbsoluteCellToRelative({4, 4}), IntVec2(-1, -1));
    EXPECT_EQ(position->convertRelativeCellToAbsolute({-1, -1}), IntVec2(4, 4));
}

TEST_F(GridPositionTest, StoringACellTellsListenersOnTheObjectAndBelow) {
    auto* own = position->gameObject().addComponent<Listener>();
    auto* child = engine::GameObject::create("Child", &position->transform())->addComponent<Listener>();
    auto* elsewhere = engine::GameObject::create("Elsewhere")->addComponent<Listener>();
    // While no cell is set, the world position is zero.
    EXPECT_EQ(position->getWorldPosition(), engine::Vector3::zero());

    position->setCell({2, 3});
    EXPECT_TRUE(position->isSet);
    // Stored relative to the centre: 2 - 4 = -2 and 3 - 4 = -1, with no padding.
    EXPECT_EQ(position->position, IntVec2(-2, -1));
    EXPECT_EQ(own->heard, std::vector<IntVec2>{IntVec2(2, 3)});
    EXPECT_EQ(child->heard, std::vector<IntVec2>{IntVec2(2, 3)});
    EXPECT_TRUE(elsewhere->heard.empty());
    EXPECT_EQ(position->getWorldPosition(), grid->getWorldCellPosition(2, 3, true, true));

    position->setWorldPosition(grid->getWorldCellPosition(7, 1, true, true));
    EXPECT_EQ(position->getCell(), IntVec2(7, 1));
    engine::Transform& moved = engine::GameObject::create("Moved")->transform();
    // Places the transform passed in, here one on an unrelated object, at the stored cell.
    position->orientTransform(moved);
    EXPECT_EQ(moved.position(), grid->getWorldCellPosition(7, 1, true, true));
}

TEST_F(GridPositionTest, TogglingOffClearsOnlyTheStoredCell) {
    auto* listener = position->gameObject().addComponent<Listener>();
    position->tryTogglePosition_editor(5, 5, true);
    EXPECT_TRUE(position->isPositionEnabled(5, 5));
    // (6, 5) is not the stored cell, so switching it off must leave (5, 5) set.
    position->tryTogglePosition_editor(6, 5, false);
    EXPECT_TRUE(position->isPositionEnabled(5, 5));
    position->tryTogglePosition_editor(5, 5, false);
    EXPECT_FALSE(position->isSet);
    EXPECT_FALSE(position->isPositionEnabled(5, 5));
    // Three toggles, three notices, though the second left the stored cell as it was.
    EXPECT_EQ(listener->heard.size(), 3u);
}

}  // namespace
