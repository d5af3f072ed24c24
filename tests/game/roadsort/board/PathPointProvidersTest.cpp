/*
 * Checks two things that lay cells out as paths: a provider that joins drawable road parts into
 * one list of points, and a walkway that registers itself on the grid. Both tests build their own
 * scene and set the fields first, then ask for results. The walkway also needs initializing before
 * it holds its cells, and a frame after its destruction before they are free.
 */
#include "game/roadsort/board/DrawablePathsPointProvider.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/grid/paths/PathUtils.h"
#include "game/roadsort/board/PedestrianPath.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;

TEST(PathPointProvidersTest, AProviderOverTwoPartsSharingTheirJointPassesThatCellTwice) {
    DrawableRoadTestScene scene;
    auto* a = scene.makePart("A", {{0, 0}, {1, 0}, {2, 0}}, true);
    auto* b = scene.makePart("B", {{2, 0}, {2, 1}}, true);
    // A pivot off the centre on the last part shows that the joined path ends with that part's own
    // pivot.
    b->path->endPivot = {0.0f, 0.25f};
    RoadSort::DrawablePathsPointProvider provider;
    EXPECT_TRUE(provider.getPathPoints().empty()) << "no parts";
    provider.board = scene.board;
    provider.drawablePaths = {a, b};
    // Cell {2, 0} ends the first part and starts the second, and it is kept both times: 3 + 2 = 5
    // cells.
    const Cells joined{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}};
    EXPECT_EQ(provider.getCells(), joined);
    const auto expected = RoadSort::PathUtils::getPathPoints(*scene.grid, joined, true, engine::Vector2{},
                                                             engine::Vector2{0.0f, 0.25f}, true, true, false);
    const auto points = provider.getPathPoints();
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR((points[i] - expected[i]).magnitude(), 0.0f, 1e-5f) << i;
}

TEST(PathPointProvidersTest, AWalkwayOccupiesItsCellsUntilItGoesAndKeepsTheDefaultCellVisualOff) {
    DrawableRoadTestScene scene;
    auto* walkway = engine::GameObject::create("Walkway", &scene.level->transform())
                        ->addComponent<RoadSort::PedestrianPath>();
    walkway->grid = scene.grid;
    walkway->path = {{4, 4}, {4, 5}};
    // Run after the grid and the path are set, since the registration needs both.
    walkway->forceInitialize();
    EXPECT_EQ(scene.grid->getCellComponent<RoadSort::PedestrianPath>({4, 5}), walkway);
    EXPECT_FALSE(walkway->canDrawDefaultCellVisual(nullptr));
    EXPECT_TRUE(walkway->canPlace(nullptr, {4, 4}));
    engine::destroy(walkway->gameObject());
    // The destruction takes effect during the frame, so the cell is looked up after it.
    scene.frames(1);
    EXPECT_EQ(scene.grid->getCellComponent<RoadSort::PedestrianPath>({4, 4}), nullptr);
}

}  // namespace
