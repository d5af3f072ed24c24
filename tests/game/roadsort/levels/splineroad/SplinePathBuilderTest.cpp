/*
 * Builds roads from grid cells and checks the point list, the drag handles, the two drawn bands
 * and what follows when a point moves. The indexes in these tests come from the list's order:
 * three entrance points, then the waypoints, with movable cells right after the waypoint they
 * start on, then three exit points. Moving a point, directly or through its handle, must both
 * redraw the road and mark the car queue's path dirty. The closing tests cover input from which no
 * road can be made.
 */
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "game/core/DirectionHelper.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/levels/splineroad/SplinePath.h"
#include "game/roadsort/levels/splineroad/SplinePathGuidePoint.h"
#include "game/roadsort/levels/splineroad/SplineRoad.h"
#include "tests/game/roadsort/levels/splineroad/SplineRoadTestScene.h"

namespace {

using engine::Vector3;
using SplineRoad::SplinePathBuilder;
using SplineRoad::SplinePathGuidePoint;

// The tolerance is fifty times finer than the 0.0005 lift between successive waypoints, so a
// missing or misplaced lift fails the comparison.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Copies the world positions in list order, so a list taken before a move can be compared with one
// taken after it.
std::vector<Vector3> positions(const SplinePathBuilder& builder) {
    std::vector<Vector3> out;
    for (const auto& p : builder.points)
        out.push_back(p->transform().position());
    return out;
}

// The three tunnel points of a tunnel at `at` turned to `direction`, in list order.
std::vector<Vector3> tunnelPoints(Vector3 at, Common::Direction direction) {
    // Turns the same offsets, 1, 2 and 3 along forward, that buildTunnel gives the templates; the
    // two must change together.
    const engine::Quaternion turn = Common::DirectionHelper::getRotationXZ(direction);
    return {at + turn * Vector3{0, 0, 1}, at + turn * Vector3{0, 0, 2}, at + turn * Vector3{0, 0, 3}};
}

// Searches the whole subtree of the builder. The tests rely on the handles coming back in the
// order of their path points.
std::vector<SplinePathGuidePoint*> guidePoints(SplinePathBuilder& builder) {
    return builder.gameObject().getComponentsInChildren<SplinePathGuidePoint>();
}

class SplinePathBuilderTest : public splinetest::SplineRoadScene {};

TEST_F(SplinePathBuilderTest, ARoadIsTheEntranceReversedTheRaisedWaypointsAndTheExit) {
    const std::vector<IntVec2> fixed{{1, 0}, {1, 1}, {1, 2}, {2, 2}};
    SplinePathBuilder* builder = road(Common::ColorType::Red, fixed);
    std::vector<Vector3> expected = tunnelPoints(centre(fixed.front()), Common::Direction::Down);
    // A tunnel lists its points outward from the road, but the road is driven inward at the
    // entrance, so the farthest point comes first.
    std::reverse(expected.begin(), expected.end());
    // The lift grows with the waypoint's index: 0, 0.0005, 0.001 and 0.0015 for these four.
    for (size_t a = 0; a < fixed.size(); ++a)
        expected.push_back(centre(fixed[a]) + Vector3{0, 0.0005f * float(a), 0});
    // The exit starts from the last waypoint with its lift of 0.0015 included. The three points
    // are computed once, before the loop appends, so the growing list does not disturb them.
    for (const Vector3& p : tunnelPoints(expected.back(), Common::Direction::Up))
        expected.push_back(p);

    const std::vector<Vector3> actual = positions(*builder);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        expectNear(actual[i], expected[i]);
    EXPECT_TRUE(guidePoints(*builder).empty());
    ASSERT_TRUE(builder->splinePath);
    EXPECT_EQ(builder->splinePath->pathPoints.size(), actual.size());
    EXPECT_EQ(builder->splinePath->color, Common::ColorType::Red);
    ASSERT_TRUE(builder->carQueue);
    EXPECT_FLOAT_EQ(builder->carQueue->speed, 2.0f);
    EXPECT_EQ(builder->carQueue->color, Common::ColorType::Red);
}

TEST_F(SplinePathBuilderTest, MovableCellsFollowTheirWaypointEachWithAGuidePointOnItsOwnPoint) {
    // The movable list starts on waypoint 1; its three further cells follow that waypoint's point.
    const std::vector<IntVec2> fixed{{0, 0}, {1, 0}, {2, 0}};
    const std::vector<IntVec2> movable{{1, 0}, {1, 1}, {1, 2}, {1, 3}};
    SplinePathBuilder* builder = road(Common::ColorType::Green, fixed, movable);
    const std::vector<Vector3> actual = positions(*builder);
    // Entrance, waypoints, movable cells and exit give three each. The fourth movable cell, the
    // first in its list, shares its place with waypoint 1 and adds no point.
    ASSERT_EQ(actual.size(), 3u + 3u + 3u + 3u);
    const size_t firstMovable = 3 + 2;  // entrance points, waypoints 0 and 1
    // The movable points take the lift of the waypoint they follow, 0.0005 for waypoint 1, and do
    // not raise it further among themselves.
    for (size_t k = 0; k < 3; ++k)
        expectNear(actual[firstMovable + k], centre(movable[k + 1]) + Vector3{0, 0.0005f, 0});
    // The lift counts waypoints and not places in the list: waypoint 2 gets 2 * 0.0005 although
    // three movable points stand before it.
    expectNear(actual[firstMovable + 3], centre(fixed[2]) + Vector3{0, 0.001f, 0});

    std::vector<SplinePathGuidePoint*> handles = guidePoints(*builder);
    ASSERT_EQ(handles.size(), 3u);
    for (size_t k = 0; k < handles.size(); ++k) {
        EXPECT_EQ(handles[k]->pathPointIndex, int(firstMovable + k));
        EXPECT_EQ(handles[k]->pathBuilder.get(), builder);
        // The handle sits at the bare cell centre, without the 0.0005 lift of the path point it
        // moves.
        expectNear(handles[k]->transform().position(), centre(movable[k + 1]));
        EXPECT_NE(handles[k]->gameObject().getComponent<TouchPlane>(), nullptr);
    }
}

TEST_F(SplinePathBuilderTest, TheRoadIsDrawnAsTwoBandsAndRedrawnWhenAPointMoves) {
    SplinePathBuilder* builder = road(Common::ColorType::Red, {{0, 0}, {0, 1}, {0, 2}});
    frames(2);
    ASSERT_TRUE(builder->splinePath->drawer);
    SplineRoad::Road* drawn = builder->splinePath->drawer->getRoad();
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(drawn->bezierPath);
    const float length = drawn->bezierPath->path().length();
    struct Band {
        RoadMeshCreator* mesh;
        float halfWidth, lift;
    };
    // The narrower band lies 0.01 above the wider one, so it stays visible on top and the wider
    // one shows along its edges.
    for (const Band& band : {Band{drawn->innerBand(), 0.4f, 0.21f}, Band{drawn->outerBand(), 0.49f, 0.2f}}) {
        ASSERT_NE(band.mesh, nullptr);
        EXPECT_FLOAT_EQ(band.mesh->roadWidth, band.halfWidth);
        EXPECT_FLOAT_EQ(band.mesh->thickness, 0.5f);
        expectNear(band.mesh->positionOffset, {0, band.lift, 0});
        // Tiling follows the road's length, 12 repeats for a length of 8, so the pattern keeps its
        // scale on short and long roads.
        EXPECT_FLOAT_EQ(band.mesh->textureTiling, length * 1.5f);
        EXPECT_TRUE(band.mesh->flattenSurface);
        ASSERT_TRUE(band.mesh->mesh);
        EXPECT_GT(band.mesh->mesh->vertexCount(), 0);
        EXPECT_EQ(band.mesh->undersideMaterial, refs->roadUnderMaterial);
    }
    EXPECT_NE(drawn->innerBand()->roadMaterial, refs->roadInnerMaterial);  // a copy of its own
    EXPECT_EQ(drawn->outerBand()->roadMaterial->color(), drawn->color);

    // Index 4 is waypoint 1, after the three entrance points. It moves from column 0 to column 3.
    builder->setPathPointPosition(4, centre({3, 1}));
    ASSERT_NE(drawn->bezierPath.get(), nullptr);
    // Read through the same Road pointer as before, so the redraw must update that component and
    // not put another in its place.
    EXPECT_GT(drawn->bezierPath->path().length(), length + 1.0f);
    EXPECT_TRUE(builder->carQueue->pathDirty);
    builder->setPathPointPosition(99, {});  // outside the list: nothing
}

TEST_F(SplinePathBuilderTest, DraggingAHandleMovesItsOwnPathPointWithItsControlPoint) {
    SplinePathBuilder* builder =
        road(Common::ColorType::Green, {{0, 0}, {1, 0}, {2, 0}}, {{1, 0}, {1, 1}, {1, 2}});
    frames(2);
    std::vector<SplinePathGuidePoint*> handles = guidePoints(*builder);
    ASSERT_EQ(handles.size(), 2u);
    // The second handle belongs to index 6: three entrance points, waypoints 0 and 1, then the
    // first movable point come before it.
    SplinePathGuidePoint* handle = handles[1];
    ASSERT_TRUE(handle->controlPoint);
    const std::vector<Vector3> before = positions(*builder);
    const float length = builder->splinePath->drawer->getRoad()->bezierPath->path().length();

    // The move is sent straight to the handle with no press before it, so the pressed state is set
    // by hand.
    handle->isTouchDown = true;
    handle->handleTouchMoved({}, {2, 0, 0});
    const std::vector<Vector3> after = positions(*builder);
    // Exactly one entry may change, and it must match the control point; a wrong index would show
    // up as a neighbour that moved.
    for (size_t i = 0; i < after.size(); ++i)
        if (int(i) == handle->pathPointIndex)
            expectNear(after[i], handle->controlPoint->position());
        else
            expectNear(after[i], before[i]);
    EXPECT_NEAR(after[size_t(handle->pathPointIndex)].x, before[size_t(handle->pathPointIndex)].x + 2.0f,
                1e-4f);
    EXPECT_GT(builder->splinePath->drawer->getRoad()->bezierPath->path().length(), length + 1.0f);
    EXPECT_TRUE(builder->carQueue->pathDirty);
}

TEST_F(SplinePathBuilderTest, APointListOfOneDrawsNoRoad) {
    auto* point = engine::GameObject::create("Point")->addComponent<SplineRoad::SplinePathPoint>();
    auto* drawn = engine::GameObject::create("Road")->addComponent<SplineRoad::Road>();
    // One point has no second to lead to. No path, no mesh object and no child may be left behind.
    drawn->waypoints = {point};
    drawn->createRoad();
    EXPECT_FALSE(drawn->road);
    EXPECT_FALSE(drawn->bezierPath);
    EXPECT_EQ(drawn->transform().childCount(), 0);
}

TEST_F(SplinePathBuilderTest, MissingTunnelTemplatesLogOnceAndBuildNothing) {
    for (const bool exitMissing : {false, true}) {
        log.clear();
        // Both references are set in each pass, because the second pass has to restore the
        // entrance that the first took away.
        refs->entrance =
            engine::AssetRef<engine::GameObject>(exitMissing ? std::string(splinetest::kEntrancePath) : "");
        refs->exit =
            engine::AssetRef<engine::GameObject>(exitMissing ? "" : std::string(splinetest::kExitPath));
        SplinePathBuilder* builder = road(Common::ColorType::Red, {{0, 0}, {0, 1}});
        frames(2);
        // Counted after two frames, so a message repeated per frame would be noticed; the log is
        // cleared above to count each pass by itself.
        EXPECT_EQ(log.count("SplineRoad.SplinePathBuilder: no road without the"), 1u);
        EXPECT_TRUE(builder->points.empty());
        EXPECT_FALSE(builder->splinePath);
        EXPECT_FALSE(builder->carQueue);
        EXPECT_EQ(builder->transform().childCount(), 0);
    }
}

// Asks in two states, with no path set and with a path that has no drawn road. Both give nothing,
// and one message in total may result.
TEST_F(SplinePathBuilderTest, AProviderWhosePathHasNoRoadYetLogsOnceAndGivesNone) {
    auto* provider = engine::GameObject::create("Provider")->addComponent<SplineRoad::SplinePathProvider>();
    EXPECT_FALSE(provider->getVertexPath().has_value());
    provider->path = engine::GameObject::create("Path")->addComponent<SplineRoad::SplinePath>();
    EXPECT_FALSE(provider->getVertexPath().has_value());
    EXPECT_EQ(log.count("has no road to drive yet"), 1u);
}

}  // namespace
