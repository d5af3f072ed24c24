// Obstacle strips on a 10 x 10 grid of 1-unit cells without gaps: the band along the path and the cells
// that refuse car entrances.
#include "game/roadsort/board/RoadSortObstacle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/ObstacleCellBehavior.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/util/TransformUtils.h"
#include "tests/game/roadsort/board/RoadSortBoardTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;
using RoadSort::RoadSortObstacle;

// Takes the scene as a base class, so its grid and board exist before this constructor body
// changes the grid. Without the gap the pitch is exactly 1, and the expected band sizes follow
// from the padding alone.
class RoadSortObstacleTest : public ::testing::Test, public RoadSortBoardTestScene {
  protected:
    RoadSortObstacleTest() {
        grid->gapSize = 0.0f;
        grid->cellSize = 1.0f;
    }
    // Wires the waypoints into the provider and the provider into the obstacle before
    // forceInitialize, which builds the obstacle at once. The tests can therefore look at the
    // result without running a frame.
    RoadSortObstacle* obstacleOn(const Cells& cells) {
        engine::GameObject* object = engine::GameObject::create("Obstacle", &level->transform());
        auto* waypoints = object->addComponent<RoadSort::GridPathWaypoints>();
        waypoints->grid = grid;
        waypoints->waypoints = cells;
        auto* provider = object->addComponent<RoadSort::GridPathProvider>();
        provider->gridPathWaypoints = waypoints;
        provider->board = board;
        provider->expandToEdges = true;
        provider->roundCorners = false;
        auto* obstacle = object->addComponent<RoadSortObstacle>();
        obstacle->pathProvider = provider;
        obstacle->padding = 0.1f;
        obstacle->height = 0.02f;
        obstacle->forceInitialize();
        return obstacle;
    }
    // Collects the band meshes found below the obstacle. The cast is there because findAll takes a
    // non-const Transform.
    std::vector<RoadMeshCreator*> bands(const RoadSortObstacle& obstacle) {
        std::vector<RoadMeshCreator*> found;
        TransformUtils::findAll<RoadMeshCreator>(const_cast<engine::Transform*>(&obstacle.transform()), found,
                                                 5, true);
        return found;
    }
    // A cell without an obstacle behaviour counts as not refusing, so false means either that none
    // is registered or that it allows the entrance.
    static bool refusesEntrances(const Jam::Grid& g, IntVec2 cell, RoadSort::CarEntrancePoint* entrance) {
        auto* behaviour = g.getCellComponent<Jam::ObstacleCellBehavior>(cell);
        return behaviour && !behaviour->canPlace(entrance, cell);
    }
};

// With a cell of 1 and a padding of 0.1 the band is 1 - 2 * 0.1 = 0.8 wide. The mesh creator's
// roadWidth holds half of that, 0.4, and its thickness is half of the height 0.02.
TEST_F(RoadSortObstacleTest, TheBandIsTheCellLessTwoPaddingsWideAndLiftedAboveThePath) {
    const Cells cells{{2, 2}, {3, 2}, {4, 2}};
    RoadSortObstacle* obstacle = obstacleOn(cells);
    const std::vector<RoadMeshCreator*> found = bands(*obstacle);
    ASSERT_EQ(found.size(), 1u);
    RoadMeshCreator* band = found[0];
    EXPECT_EQ(band->gameObject().name(), "RoadMeshCreator-Inner");
    EXPECT_EQ(band->transform().parent(), &obstacle->road->transform());
    EXPECT_FLOAT_EQ(band->roadWidth, 0.4f) << "half of 0.8";
    EXPECT_FLOAT_EQ(band->thickness, 0.01f);
    EXPECT_TRUE(band->flattenSurface);
    EXPECT_EQ(band->positionOffset, (engine::Vector3{0, 0.03f, 0}));
    ASSERT_TRUE(band->mesh);
    // Both start far outside the mesh, so the first vertex replaces them. A mesh without vertices
    // would leave a huge negative difference and fail the width check.
    float minZ = 1e9f, maxZ = -1e9f;
    for (const engine::Vector3& v : band->mesh->vertices()) {
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
    EXPECT_NEAR(maxZ - minZ, 0.8f, 1e-3f) << "the band across a path along x";
    auto* entrance = engine::GameObject::create("Entrance")->addComponent<RoadSort::CarEntrancePoint>();
    for (IntVec2 cell : cells)
        EXPECT_TRUE(refusesEntrances(*grid, cell, entrance)) << cell.x;
    // (5,2) is the cell right after the path's end. Expanding the path to the edges must not make
    // the obstacle claim that neighbour.
    EXPECT_FALSE(refusesEntrances(*grid, {5, 2}, entrance));

    // A second build has to replace the earlier band; if it only added one, the search would find
    // two.
    obstacle->createRoad();
    EXPECT_EQ(bands(*obstacle).size(), 1u) << "built again: still one band";
}

// A path of one cell has no length to lay a band along, so the road stays unset, but the cell is
// still registered as an obstacle.
TEST_F(RoadSortObstacleTest, OneCellGetsNoBandButRefusesCarEntrancesUntilTheObstacleGoes) {
    RoadSortObstacle* obstacle = obstacleOn({{6, 6}});
    EXPECT_FALSE(obstacle->road);
    EXPECT_TRUE(bands(*obstacle).empty());
    auto* entrance = engine::GameObject::create("Entrance")->addComponent<RoadSort::CarEntrancePoint>();
    EXPECT_TRUE(refusesEntrances(*grid, {6, 6}, entrance));
    // Destroys the object at once, so the next check sees the grid before any frame could tidy up.
    // The cell must already have let go of the behaviour.
    engine::destroyImmediate(&obstacle->gameObject());
    EXPECT_EQ(grid->getCellComponent<Jam::ObstacleCellBehavior>({6, 6}), nullptr)
        << "no cell keeps a dead one";
}

}  // namespace
