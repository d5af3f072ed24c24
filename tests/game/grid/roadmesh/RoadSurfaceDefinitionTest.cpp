/*
 * Feeds small profiles to a road surface definition and compares the numbers it writes. A profile
 * is a list of 2D points, across and up, which is mirrored to both sides of the road and repeated
 * lower down by the height. Normals are calculated from the profile, and vertices and triangles go
 * into buffers of a context that the caller has sized.
 */
#include "game/grid/roadmesh/RoadSurfaceDefinition.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class RoadSurfaceDefinitionTest : public ::testing::Test {
  protected:
    RoadSurfaceDefinition& surface(std::vector<Vector2> points, float height = 0) {
        auto* s = engine::GameObject::create("Surface")->addComponent<RoadSurfaceDefinition>();
        s->points = std::move(points);
        s->height = height;
        return *s;
    }
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(RoadSurfaceDefinitionTest, NormalsAreLeftPerpendicularsOfTheProfile) {
    RoadSurfaceDefinition& flat = surface({{0, 0}, {1, 0}, {2, 0}});
    flat.calculateNormals();
    EXPECT_EQ(flat.normals, (std::vector<Vector2>{{0, 1}, {0, 1}, {0, 1}}));
    RoadSurfaceDefinition& single = surface({{3, 3}});
    single.calculateNormals();
    // One point has no direction to take a perpendicular from, so straight up is used.
    EXPECT_EQ(single.normals, std::vector<Vector2>{Vector2(0, 1)});
    RoadSurfaceDefinition& bent = surface({{0, 0}, {1, 1}});
    bent.calculateNormals();
    // The direction (1, 1) turned left is (-1, 1), scaled to length one.
    EXPECT_EQ(bent.normals[0], Vector2(-0.70710677f, 0.70710677f));
}

TEST_F(RoadSurfaceDefinitionTest, ARingHoldsFourGroupsAndFourSideVertices) {
    RoadSurfaceDefinition& s = surface({{0, 0}, {1, 0.5f}}, 2.0f);
    const int n = 2;
    RoadVertexContext context;
    // A ring takes 4 x 2 + 4 = 12 vertices, and there is room for two, since triangles refer to
    // the ring after the current one.
    context.verts.resize(2 * (4 * n + 4));
    context.normals.resize(context.verts.size());
    context.trianglesTop.resize(6 * (2 * n));
    context.trianglesBottom.resize(6 * (2 * n));
    context.localRight = {1, 0, 0};
    context.localUp = {0, 1, 0};
    context.pathPointPosition = {0, 0, 5};
    s.populateVertices(context);
    // Writing a ring leaves the offset alone, so populateTriangles below still works on ring 0.
    EXPECT_EQ(context.offset, 0);
    EXPECT_EQ(context.verts[1], Vector3(-1, 0.5f, 5));  // left top
    EXPECT_EQ(context.verts[3], Vector3(1, 0.5f, 5));   // right top
    // The profile's 0.5 less the height of 2 gives -1.5.
    EXPECT_EQ(context.verts[5], Vector3(-1, -1.5f, 5));
    EXPECT_EQ(context.verts[8], context.verts[1]);  // side vertices repeat each group's last
    EXPECT_EQ(context.normals[8], Vector3(-1, 0, 0));
    EXPECT_EQ(s.getRightTopPoint(context.verts, 0), context.verts[1]);
    EXPECT_EQ(s.getLeftBottomPoint(context.verts, 0), context.verts[7]);
    // The bottom groups' normals are negated (their offset is not zero).
    EXPECT_EQ(context.normals[4], -context.normals[0]);

    s.populateTriangles(context);
    // Ring 1 starts at vertex 12. This quad joins the first points of the left and right halves, 0
    // and 2, to their counterparts 12 and 14.
    EXPECT_EQ(std::vector<int>(context.trianglesTop.begin(), context.trianglesTop.begin() + 6),
              (std::vector<int>{0, 12, 2, 2, 12, 14}));
    EXPECT_EQ(std::vector<int>(context.trianglesBottom.begin(), context.trianglesBottom.begin() + 6),
              (std::vector<int>{6, 16, 4, 18, 16, 6}));
}

}  // namespace
