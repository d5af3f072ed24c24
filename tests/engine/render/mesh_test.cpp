// Meshes: all-or-nothing data setting, sub-meshes, bounds, normals and blend shapes.
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"

namespace engine::testing {
namespace {

// Checks that a mesh takes new data only if it fits the data already there, and that bounds,
// normals and blended positions come out right. A setter that refuses returns false, logs an error
// with the mesh's name and changes nothing. Order therefore matters: vertices go in before the
// triangles that index them, and sub-meshes must exist before they are filled. Several tests start
// from the small named triangle built here, whose name is looked for in the logged errors.
std::shared_ptr<Mesh> triangle() {
    auto m = std::make_shared<Mesh>();
    m->setName("Tri");
    m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->setTriangles({0, 1, 2});
    return m;
}

TEST(Mesh, InconsistentDataIsRefusedAndLeavesTheMeshAsItWas) {
    LogCapture log;
    auto m = triangle();
    struct Case {
        const char* what;
        std::function<bool(Mesh&)> set;
    } cases[] = {
        {"an index past the vertices",
         [](Mesh& x) {
             return x.setTriangles({0, 1, 3});
         }},
        {"a negative index",
         [](Mesh& x) {
             return x.setTriangles({0, -1, 2});
         }},
        {"indices not in threes",
         [](Mesh& x) {
             return x.setTriangles({0, 1});
         }},
        {"a missing sub-mesh",
         [](Mesh& x) {
             // Setting triangles doesn't add sub-meshes on demand; the count has to be raised
             // first.
             return x.setTriangles({0, 1, 2}, 4);
         }},
        {"too few vertices for the triangles",
         [](Mesh& x) {
             // The triangle still uses index 2, so a single vertex would leave indices pointing at
             // nothing.
             return x.setVertices({{0, 0, 0}});
         }},
        {"normals of another count",
         [](Mesh& x) {
             return x.setNormals({{0, 0, 1}});
         }},
        {"uv of another count",
         [](Mesh& x) {
             return x.setUV({{0, 0}, {1, 1}});
         }},
        {"colours of another count", [](Mesh& x) { return x.setColors({Color::red()}); }},
        {"a blend shape of another count",
         [](Mesh& x) {
             return x.addBlendShapeFrame("s", 100, {{0, 0, 1}});
         }},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the error found below belongs to this setter and not to an
        // earlier one.
        log.clear();
        EXPECT_FALSE(c.set(*m)) << c.what;
        EXPECT_EQ(m->vertexCount(), 3) << c.what;
        EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2})) << c.what;
        EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Mesh 'Tri'")) << c.what;
    }
    EXPECT_TRUE(m->normals().empty());
}

TEST(Mesh, SubMeshesBoundsAndClear) {
    auto m = std::make_shared<Mesh>();
    m->setVertices({{-1, 0, 0}, {0, 2, 0}, {1, 0, 0}, {0, 0, 3}});
    m->setSubMeshCount(2);
    EXPECT_TRUE(m->setTriangles({0, 1, 2}, 0));
    EXPECT_TRUE(m->setTriangles({0, 2, 3}, 1));
    // The full list is the sub-meshes' indices joined in order. Asking for a sub-mesh that doesn't
    // exist gives an empty list.
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(m->getTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(m->getTriangles(7).empty());
    // No recalculation was asked for: the bounds already follow from the data set above.
    EXPECT_EQ(m->bounds(), Bounds::fromMinMax({-1, 0, 0}, {1, 2, 3}));
    // Dropping the second sub-mesh removes its use of index 3. The highest index left is 2, which
    // is why three vertices are accepted next.
    m->setSubMeshCount(1);
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}})) << "still covers every index";
    m->clear();
    EXPECT_EQ(m->vertexCount(), 0);
    EXPECT_EQ(m->subMeshCount(), 0);
    EXPECT_TRUE(m->setVertices({{5, 5, 5}}));
    m->recalculateBounds();
    // A single point gives a box of no size at that point.
    EXPECT_EQ(m->bounds(), (Bounds{{5, 5, 5}, {0, 0, 0}}));
}

TEST(Mesh, RecalculatedNormalsFaceTheFrontOfClockwiseTriangles) {
    auto m = triangle();  // clockwise seen from -z
    m->recalculateNormals();
    // The edges from the first corner are (0, 1, 0) and (1, 0, 0); their cross product is (0, 0,
    // -1), towards the viewer who sees the corners run clockwise.
    for (const Vector3& n : m->normals())
        EXPECT_EQ(n, (Vector3{0, 0, -1}));
    // Two faces sharing vertices average their normals.
    auto tent = std::make_shared<Mesh>();
    // The faces' cross products are (-1, 1, -1) and (1, 1, -1). At shared corners 0 and 4 they add
    // up to (0, 2, -2): x cancels and y is about 0.71 at unit length.
    tent->setVertices({{0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}});
    tent->setTriangles({0, 4, 1, 0, 2, 4});
    tent->recalculateNormals();
    EXPECT_NEAR(tent->normals()[4].x, 0, 1e-6f);
    EXPECT_GT(tent->normals()[0].y, 0.5f);
}

TEST(Mesh, BlendShapesInterpolateBetweenFramesFromZero) {
    auto m = triangle();
    // Frames hold offsets from the base vertices, not positions, with one entry per vertex.
    const std::vector<Vector3> half(3, {0, 0, 1}), full(3, {0, 0, 4});
    ASSERT_TRUE(m->addBlendShapeFrame("Bulge", 50, half));
    ASSERT_TRUE(m->addBlendShapeFrame("Bulge", 100, full));
    LogCapture log;
    EXPECT_FALSE(m->addBlendShapeFrame("Bulge", 80, full)) << "frames come in rising weight";
    EXPECT_EQ(m->blendShapeCount(), 1);
    EXPECT_EQ(m->getBlendShapeName(0), "Bulge");
    EXPECT_EQ(m->getBlendShapeIndex("Bulge"), 0);
    EXPECT_EQ(m->getBlendShapeIndex("None"), -1);
    EXPECT_EQ(m->getBlendShapeFrameCount(0), 2);
    struct Case {
        float weight, z;
    } cases[] = {{0, 0}, {25, 0.5f}, {50, 1}, {75, 2.5f}, {100, 4}, {150, 4}};
    for (const Case& c : cases) {
        // A fresh copy for each case, since the offsets are written into p and would otherwise add
        // up from one weight to the next.
        std::vector<Vector3> p = m->vertices();
        m->applyBlendShapes({c.weight}, p, nullptr);
        EXPECT_NEAR(p[1].z, c.z, 1e-5f) << c.weight;
    }
    auto copy = Mesh::copyOf(*m);
    EXPECT_EQ(copy->name(), "Tri");
    EXPECT_EQ(copy->blendShapeCount(), 1);
}

}  // namespace
}  // namespace engine::testing
