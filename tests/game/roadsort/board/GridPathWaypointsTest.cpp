/*
 * Checks a waypoint list that is edited as a grid of on/off shape cells, and the provider that
 * turns the list into a path. Toggles change list and shape together, while the debug buttons act
 * on the whole list. The provider reads the same list but keeps its built path until generate() is
 * called, so an edit shows in the path only after that call.
 */
#include "game/roadsort/board/GridPathWaypoints.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/pathscene/path_creator.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "tests/game/roadsort/board/RoadSortBoardTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;
using RoadSort::GridPathProvider;
using RoadSort::GridPathWaypoints;

class GridPathWaypointsTest : public ::testing::Test, public RoadSortBoardTestScene {
  protected:
    GridPathWaypointsTest() {
        waypoints =
            engine::GameObject::create("Waypoints", &level->transform())->addComponent<GridPathWaypoints>();
        waypoints->grid = grid;
        // With a padding of 1, grid cell (x, y) is shape cell (x + 1, y + 1), so the 8 x 8 shape
        // reaches grid cells -1 to 6 on each axis.
        waypoints->gridPadding = 1;
        waypoints->resizeShape(8, 8);
    }
    // Shape cells of the listed grid cells.
    void toggleOn(const Cells& cells) {
        for (IntVec2 c : cells)
            waypoints->tryToggleWaypoint(c.x + 1, c.y + 1, true);
    }
    int shapeCount() const {
        int n = 0;
        for (bool b : waypoints->shape.cells())
            n += b;
        return n;
    }

    GridPathWaypoints* waypoints = nullptr;
};

TEST_F(GridPathWaypointsTest, TogglingOnGrowsEitherEndAndRefusesOtherCells) {
    // (3, 2) joins at the back; (1, 2) touches only the first waypoint, (2, 2), and so joins at
    // the front.
    toggleOn({{2, 2}, {3, 2}, {1, 2}, {1, 1}});
    // (1, 1) is not next to the last waypoint but next to the first: it goes in front.
    EXPECT_EQ(waypoints->waypoints, (Cells{{1, 1}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(waypoints->isWaypointAtCell(2, 2));
    EXPECT_EQ(shapeCount(), 4);

    // (5, 5) touches neither end, (1, 1) nor (3, 2), so list and shape both stay as they were.
    toggleOn({{5, 5}});
    EXPECT_EQ(waypoints->waypoints.size(), 4u);
    EXPECT_FALSE(waypoints->isWaypointAtCell(6, 6));
    EXPECT_EQ(shapeCount(), 4);

    waypoints->waypointsMustBeAdjacent = false;
    toggleOn({{5, 5}});
    EXPECT_EQ(waypoints->waypoints.back(), IntVec2(5, 5));
    EXPECT_TRUE(waypoints->isWaypointAtCell(6, 6));
}

TEST_F(GridPathWaypointsTest, TogglingOffRemovesOnlyAnEnd) {
    toggleOn({{2, 2}, {3, 2}, {4, 2}});
    // Taking out the middle would leave (2, 2) and (4, 2) apart, so the call changes nothing.
    waypoints->tryToggleWaypoint(4, 3, false);  // (3, 2): the middle
    EXPECT_EQ(waypoints->waypoints, (Cells{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_TRUE(waypoints->isWaypointAtCell(4, 3));
    waypoints->tryToggleWaypoint(3, 3, false);  // the first
    EXPECT_EQ(waypoints->waypoints, (Cells{{3, 2}, {4, 2}}));
    EXPECT_FALSE(waypoints->isWaypointAtCell(3, 3));
    waypoints->tryToggleWaypoint(5, 3, false);  // the last
    EXPECT_EQ(waypoints->waypoints, Cells{IntVec2(3, 2)});
    EXPECT_EQ(shapeCount(), 1);
}

TEST_F(GridPathWaypointsTest, ButtonsClearReverseAndRefreshTheShape) {
    toggleOn({{0, 0}, {1, 0}, {1, 1}});
    waypoints->handleDebugButtonPressed(waypoints->reverse);
    EXPECT_EQ(waypoints->waypoints, (Cells{{1, 1}, {1, 0}, {0, 0}}));

    grid->gridWidth = 4;
    grid->gridHeight = 3;
    waypoints->waypoints.push_back({5, 5});  // its shape cell (6, 6) lies outside the new shape
    // The three drawn cells sit at shape cells (2, 2), (2, 1) and (1, 1), which fit in 4 x 3.
    // Refreshing leaves (5, 5) unmarked but keeps its waypoint, so the list can hold more entries
    // than the shape shows.
    waypoints->handleDebugButtonPressed(waypoints->refreshGrid);
    EXPECT_EQ(waypoints->shape.width(), 4);
    EXPECT_EQ(waypoints->shape.height(), 3);
    EXPECT_EQ(shapeCount(), 3);
    EXPECT_EQ(waypoints->waypoints.size(), 4u);
    EXPECT_FALSE(waypoints->isWaypointAtCell(6, 6));

    waypoints->handleDebugButtonPressed(waypoints->clear);
    EXPECT_TRUE(waypoints->waypoints.empty());
    EXPECT_EQ(shapeCount(), 0);
    EXPECT_EQ(waypoints->shape.width(), 4);
}

TEST_F(GridPathWaypointsTest, ProviderBuildsOnePathAndRebuildsItReversedAfterGenerate) {
    toggleOn({{1, 1}, {2, 1}, {3, 1}});
    auto* provider =
        engine::GameObject::create("Provider", &level->transform())->addComponent<GridPathProvider>();
    provider->board = board;
    provider->gridPathWaypoints = waypoints;
    ASSERT_EQ(provider->waypoints(), &waypoints->waypoints);

    const engine::VertexPath& first = provider->getVertexPath();
    engine::PathCreator* component = provider->bezierPath.get();
    ASSERT_NE(component, nullptr);
    EXPECT_LT(first.point(0).x, first.point(first.numPoints() - 1).x);
    // A second request must reuse the component built by the first, or the provider would gain a
    // child with every call.
    provider->getVertexPath();
    EXPECT_EQ(provider->getBezierPath(), component);
    EXPECT_EQ(provider->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(component->bezierPath().autoControlLength(), 0.01f);

    waypoints->handleDebugButtonPressed(waypoints->reverse);
    // Kept until regenerated.
    EXPECT_EQ(provider->getBezierPath(), component);
    provider->generate();
    EXPECT_EQ(provider->transform().childCount(), 1);
    // The path is fetched again after generate(); the list now starts at (3, 1), so x falls along
    // the path.
    const engine::VertexPath& reversed = provider->getVertexPath();
    EXPECT_GT(reversed.point(0).x, reversed.point(reversed.numPoints() - 1).x);
    EXPECT_NEAR(reversed.point(0).x, centre({3, 1}).x, 1e-4f);
}

TEST(GridPathProviderTest, WithoutAWaypointListThereAreNoWaypoints) {
    engine::Engine engine;
    auto* provider = engine::GameObject::create("Provider")->addComponent<GridPathProvider>();
    EXPECT_EQ(provider->waypoints(), nullptr);
}

}  // namespace
