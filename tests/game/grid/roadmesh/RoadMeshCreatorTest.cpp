/*
 * Checks the road mesh down to single indices. triggerUpdate walks the path's points and writes
 * one ring of eight vertices for each: top left and right, bottom left and right, then the same
 * four again for the side walls. Open roads get eight more vertices for two end caps. The
 * triangles go into sub-meshes in the order top, bottom, sides, and a part that is switched off
 * gives up its slot, so the later ones move forward.
 */
#include "game/grid/roadmesh/RoadMeshCreator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vector3;

class RoadMeshCreatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject* road = engine::GameObject::create("Road");
        path = road->addComponent<engine::PathCreator>();
        path->setBezierPath(
            engine::BezierPath({{0, 0, 0}, {2, 0, 0}, {4, 0, 3}, {6, 0, 3}}, false, engine::PathSpace::xz));
        creator = road->addComponent<RoadMeshCreator>();
        creator->bezierPath = path;
    }
    // Counts the points of the path, not of the mesh, and must be asked again after the curve or
    // its accuracy changes.
    int vertexCount() const { return path->path().numPoints(); }
    // The mesh stays with the creator and the next build may rewrite or replace it, so data to be
    // compared across builds is copied first.
    engine::Mesh& build() {
        creator->triggerUpdate();
        return *creator->mesh;
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::PathCreator* path = nullptr;
    RoadMeshCreator* creator = nullptr;
};

TEST_F(RoadMeshCreatorTest, RingsCoverStartIndexToEndIndex) {
    const int n = vertexCount();
    ASSERT_GT(n, 5);
    struct Case {
        int start, end, rings;
    };
    // An end index of 0 stands for the whole path and one beyond the path is cut back to it.
    // Otherwise the end is inclusive: 0 to 3 gives four rings, 2 to 3 gives two.
    for (const Case& c : {Case{0, 0, n}, Case{0, n, n}, Case{0, n + 7, n}, Case{0, 3, 4}, Case{2, 3, 2}}) {
        creator->startIndex = c.start;
        creator->endIndex = c.end;
        const engine::Mesh& mesh = build();
        // Eight vertices per ring plus four for each cap: four rings give 40.
        EXPECT_EQ(mesh.vertexCount(), 8 * c.rings + 8) << c.start << ".." << c.end;
        ASSERT_EQ(mesh.subMeshCount(), 3);
        // Neighbouring rings are joined by one quad of six indices, so four rings have three quads
        // and 18 indices.
        EXPECT_EQ(mesh.getTriangles(0).size(), size_t(6 * (c.rings - 1)));
        EXPECT_EQ(mesh.getTriangles(1).size(), size_t(6 * (c.rings - 1)));
        // Two walls take 12 indices per gap and the two caps 12 together: for four rings 36 + 12 =
        // 48.
        EXPECT_EQ(mesh.getTriangles(2).size(), size_t(12 * c.rings));
        // The path's normal points to the right, so the first vertex, on the left edge, lies
        // against it by the default width of 0.4.
        EXPECT_EQ(mesh.vertices()[0], path->path().point(c.start) - path->path().normal(c.start) * 0.4f);
    }
}

TEST_F(RoadMeshCreatorTest, TwoVerticesMakeOneSegmentWithItsCaps) {
    path->setBezierPath(engine::BezierPath({{0, 0, 0}, {3, 0, 0}}, false, engine::PathSpace::xyz));
    // At zero accuracy the straight curve keeps just its two end points, which makes the index
    // lists short enough to write out.
    path->setVertexPathAccuracy(0.0f, 0.0f);
    ASSERT_EQ(vertexCount(), 2);
    for (const bool withBottom : {true, false}) {
        creator->createMeshBottom = withBottom;
        const engine::Mesh& mesh = build();
        // Leaving out the bottom does not shrink the vertex buffer: 2 x 8 + 8 = 24 in both cases.
        // Only the index lists change.
        EXPECT_EQ(mesh.vertexCount(), 24);
        ASSERT_EQ(mesh.subMeshCount(), withBottom ? 3 : 2);
        EXPECT_EQ(mesh.getTriangles(0), (std::vector<int>{0, 8, 1, 1, 8, 9}));
        if (withBottom) {
            // The underside runs over vertices 2, 3, 10 and 11 in the opposite winding, so that it
            // faces down.
            EXPECT_EQ(mesh.getTriangles(1), (std::vector<int>{11, 10, 3, 3, 10, 2}));
        }
        // Without a bottom the sides move from sub-mesh 2 to sub-mesh 1.
        const std::vector<int>& side = mesh.getTriangles(withBottom ? 2 : 1);
        ASSERT_EQ(side.size(), 24u);
        // The walls come first: 4, 6, 12 and 14 form the left one, 5, 7, 13 and 15 the right one.
        EXPECT_EQ(std::vector<int>(side.begin(), side.begin() + 12),
                  (std::vector<int>{4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5}));
        // The caps follow with vertices of their own, 16 to 19 at the last ring and 20 to 23 at
        // the first.
        EXPECT_EQ(std::vector<int>(side.begin() + 12, side.end()),
                  (std::vector<int>{18, 19, 16, 19, 17, 16, 20, 23, 22, 20, 21, 23}));
    }
}

TEST_F(RoadMeshCreatorTest, OneRingHasOnlyItsCaps) {
    // Starting at the last point leaves a single ring with no neighbour to join, so there are no
    // quads and the cap vertices begin at 8.
    creator->startIndex = vertexCount() - 1;
    const engine::Mesh& mesh = build();
    EXPECT_EQ(mesh.vertexCount(), 16);
    EXPECT_TRUE(mesh.getTriangles(0).empty());
    EXPECT_TRUE(mesh.getTriangles(1).empty());
    EXPECT_EQ(mesh.getTriangles(2), (std::vector<int>{10, 11, 8, 11, 9, 8, 12, 15, 14, 12, 13, 15}));
}

TEST_F(RoadMeshCreatorTest, RingFrameAndFaces) {
    creator->thickness = 0.25f;
    // The sign of the width is dropped: the edges below lie 0.5 to either side, with left and
    // right not swapped.
    creator->roadWidth = -0.5f;
    creator->positionOffset = {0, 1, 0};
    const engine::Mesh& mesh = build();
    const engine::VertexPath& p = path->path();
    // Without an up vector of its own, the creator takes up from the path as tangent cross normal.
    const Vector3 up = Vector3::cross(p.tangent(1), p.normal(1));
    const Vector3 a = p.point(1) - p.normal(1) * 0.5f + Vector3{0, 1, 0};
    const Vector3 b = p.point(1) + p.normal(1) * 0.5f + Vector3{0, 1, 0};
    // Ring 1 occupies vertices 8 to 15.
    const std::vector<Vector3> ring(mesh.vertices().begin() + 8, mesh.vertices().begin() + 16);
    EXPECT_EQ(ring, (std::vector<Vector3>{a, b, a - up * 0.25f, b - up * 0.25f, a, b, a - up * 0.25f,
                                          b - up * 0.25f}));
    // The corners are stored twice because a vertex has one normal: 8 faces up, 10 down, and 12,
    // at the same place as 8, faces left.
    EXPECT_EQ(mesh.normals()[8], up);
    EXPECT_EQ(mesh.normals()[10], -up);
    EXPECT_EQ(mesh.normals()[12], -p.normal(1));
    EXPECT_FLOAT_EQ(mesh.uv()[9].y, p.time(1));
    // Ring 1's quads: top (8, 16, 9, 9, 16, 17), the underside wound the other way.
    const std::vector<int>& top = mesh.getTriangles(0);
    EXPECT_EQ(std::vector<int>(top.begin() + 6, top.begin() + 12), (std::vector<int>{8, 16, 9, 9, 16, 17}));
    const std::vector<int>& bottom = mesh.getTriangles(1);
    EXPECT_EQ(std::vector<int>(bottom.begin() + 6, bottom.begin() + 12),
              (std::vector<int>{19, 18, 11, 11, 18, 10}));
}

TEST_F(RoadMeshCreatorTest, UpVectorDoesNotChangeTheRightDirection) {
    creator->upVector = {0, 1, 0};
    const engine::Mesh& mesh = build();
    const engine::VertexPath& p = path->path();
    EXPECT_EQ(mesh.vertices()[1], p.point(0) + p.normal(0) * 0.4f);
    // The up vector decides where the underside goes, here 0.15 straight down by the default
    // thickness, while the edge still follows the path's normal.
    const Vector3 expected = p.point(0) - p.normal(0) * 0.4f - Vector3{0, 0.15f, 0};
    EXPECT_EQ(mesh.vertices()[2], expected);
}

TEST_F(RoadMeshCreatorTest, SubMeshesFollowTheSwitches) {
    creator->createMeshTop = false;
    // The expected indices come from building the band directly, before the mesh is assembled, so
    // this test checks only which slot they land in.
    const std::vector<int> expectedBottom = [&] {
        RoadBand band;
        EXPECT_TRUE(creator->buildBand(path->path(), band));
        return band.bottom;
    }();
    const engine::Mesh& mesh = build();
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.getTriangles(0), expectedBottom);
    creator->createMeshBottom = false;
    EXPECT_EQ(build().subMeshCount(), 1);
}

TEST_F(RoadMeshCreatorTest, PaddingLengthensTheEnds) {
    const std::vector<Vector3> plain = build().vertices();
    // A padding this small has to give the same vertices as none.
    creator->startPadding = 1e-9f;
    creator->endPadding = 1e-9f;
    EXPECT_EQ(build().vertices(), plain);

    creator->startPadding = 0.5f;
    creator->endPadding = 0.25f;
    const engine::Mesh& mesh = build();
    const engine::VertexPath& p = path->path();
    // Index of the last ring's first vertex. The caps come after that ring: the last ring's at
    // last + 8, the first ring's at last + 12.
    const int last = 8 * (p.numPoints() - 1);
    // startPadding moves the last ring onward along its tangent, and endPadding moves the first
    // ring backward along its own.
    EXPECT_EQ(mesh.vertices()[size_t(last)], plain[size_t(last)] + p.tangent(p.numPoints() - 1) * 0.5f);
    EXPECT_EQ(mesh.vertices()[0], plain[0] - p.tangent(0) * 0.25f);
    EXPECT_EQ(mesh.vertices()[size_t(last + 12)], mesh.vertices()[0]);  // the near cap follows the first ring
}

TEST_F(RoadMeshCreatorTest, AStartIndexPastThePathLogsOnceAndBuildsNoBand) {
    // Valid indices end at one less than the count, so this is the first one out of range.
    creator->startIndex = vertexCount();
    EXPECT_EQ(build().vertexCount(), 0);
    EXPECT_EQ(log.count("Road mesh not built"), 1u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].contextName, "Road");
    // A start behind the end also yields an empty mesh, even though both indices lie on the path.
    creator->startIndex = 3;
    creator->endIndex = 1;
    EXPECT_EQ(build().vertexCount(), 0);
}

TEST_F(RoadMeshCreatorTest, ClosedPathsCloseTheLoopWithoutCaps) {
    path->setBezierPath(
        engine::BezierPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true, engine::PathSpace::xz));
    const int n = vertexCount();
    const engine::Mesh& mesh = build();
    EXPECT_EQ(mesh.vertexCount(), 8 * n);
    const std::vector<int>& top = mesh.getTriangles(0);
    // Offset of the final quad, which joins ring n - 1 to ring 0. Its indices must wrap to 0 and
    // 1; carrying on to 8n would point past the vertices.
    const int t = 6 * (n - 1);
    EXPECT_EQ(std::vector<int>(top.begin() + t, top.begin() + t + 6),
              (std::vector<int>{8 * (n - 1), 0, 8 * (n - 1) + 1, 8 * (n - 1) + 1, 0, 1}));
    const std::vector<int>& side = mesh.getTriangles(2);
    ASSERT_EQ(side.size(), size_t(12 * n));
    // Walls use 12 indices per gap, twice the top's six, hence 2 * t. The pattern 4, 6, 14 becomes
    // last ring + 4, last ring + 6, and 6 after the wrap.
    EXPECT_EQ(side[size_t(2 * t)], 8 * (n - 1) + 4);
    EXPECT_EQ(side[size_t(2 * t + 2)], 6);
}

TEST_F(RoadMeshCreatorTest, MaterialsAndHolder) {
    engine::GameObject* road = &creator->gameObject();
    auto* bare = road->addComponent<RoadMeshCreator>();
    // This creator has no path, so the update ends without creating a holder.
    bare->triggerUpdate();
    EXPECT_FALSE(bare->meshHolder);

    creator->roadMaterial = engine::Material::create("Standard", "Road");
    creator->textureTiling = 3;
    build();
    ASSERT_TRUE(creator->meshRenderer);
    EXPECT_EQ(creator->meshRenderer->materialCount(), 0);  // one material alone changes nothing
    creator->undersideMaterial = engine::Material::create("Standard", "Under");
    // The road is moved to show that the mesh holder stays at the world origin.
    road->transform().setPosition({5, 5, 5});
    build();
    EXPECT_EQ(creator->meshHolder->name(), "Road Mesh Holder");
    EXPECT_EQ(creator->meshHolder->transform().position(), Vector3::zero());
    // One material per sub-mesh: the side walls share the underside's. The tiling goes into the y
    // of the road texture's scale.
    EXPECT_EQ(creator->meshRenderer->sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{
                  creator->roadMaterial, creator->undersideMaterial, creator->undersideMaterial}));
    EXPECT_EQ(creator->roadMaterial->mainTextureScale(), engine::Vector2(1, 3));
    EXPECT_EQ(creator->meshFilter->sharedMesh(), creator->mesh);
}

TEST_F(RoadMeshCreatorTest, DestroyingTheGeneratorRaisesItsNotification) {
    int raised = 0;
    creator->onDestroyed = [&raised] { ++raised; };
    // Destruction happens within this call, so the counter can be read right after it; the creator
    // pointer must not be used again.
    engine::destroyImmediate(creator);
    EXPECT_EQ(raised, 1);
}

}  // namespace
