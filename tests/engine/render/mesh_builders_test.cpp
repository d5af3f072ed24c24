// Code-made shapes: the sizes asked for, closed surfaces, faces and normals pointing outwards, segment
// counts kept in range, the soft shadow's fading rim and the unit shapes content names by path.
#include "engine/render/mesh_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/render_assets.h"

namespace engine::testing {
namespace {

using namespace mesh_builders;

struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    Vector3 centre;
    bool closed;
    // Across the axis of a round shape the polygon falls short of the circle between its corners.
    float acrossTolerance = 2e-3f;
};

std::vector<ShapeCase> shapeCases() {
    return {
        {"rounded_box",
         [] {
             return roundedBox({2, 1, 0.6f}, 0.2f, 2);
         },
         {2, 1, 0.6f},
         {0, 0, 0},
         true},
        {"rounded_box_full_radius",
         [] {
             return roundedBox({1, 1, 1}, 0.5f, 3);
         },
         {1, 1, 1},
         {0, 0, 0},
         true},
        {"rounded_box_sharp",
         [] {
             return roundedBox({1, 2, 3}, 0, 1);
         },
         {1, 2, 3},
         {0, 0, 0},
         true},
        {"capsule", [] { return capsule(0.25f, 1.5f); }, {0.5f, 1.5f, 0.5f}, {0, 0, 0}, true},
        {"capsule_ball", [] { return capsule(0.5f, 0.2f); }, {1, 1, 1}, {0, 0, 0}, true},
        {"cylinder", [] { return cylinder(0.5f, 0.4f); }, {1, 0.4f, 1}, {0, 0, 0}, true},
        {"cylinder_bevelled",
         [] { return cylinder(0.4f, 0.3f, 12, 0.05f); },
         {0.8f, 0.3f, 0.8f},
         {0, 0, 0},
         true},
        {"sphere", [] { return sphere(0.3f, 10, 6); }, {0.6f, 0.6f, 0.6f}, {0, 0, 0}, true, 0.03f},
        {"star", [] { return star(5, 1, 0.4f, 0.2f); }, {1.902f, 1.809f, 0.36f}, {0, 0.0955f, 0}, true},
        // Corner at +x and -x, flat sides facing +-z, standing on y 0 and open below.
        {"hexagon",
         [] { return bevelledPrism(6, 0.5f, 0.2f, 0.04f); },
         {1, 0.2f, 0.866f},
         {0, 0.1f, 0},
         false},
        {"square_prism",
         [] { return bevelledPrism(4, 1, 1, 0, 45); },
         {1.414f, 1, 1.414f},
         {0, 0.5f, 0},
         false},
    };
}

// Each directed edge of a closed surface is matched by the same edge run the other way in a neighbouring
// triangle; positions are compared, since hard edges and seams repeat vertices.
int unmatchedEdges(const Mesh& mesh) {
    auto key = [&](int i) {
        const Vector3 p = mesh.vertices()[size_t(i)];
        auto q = [](float f) { return long(std::lround(f * 1e4f)); };
        return std::tuple{q(p.x), q(p.y), q(p.z)};
    };
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    const auto tris = mesh.triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const auto a = key(tris[t + size_t(e)]), b = key(tris[t + size_t((e + 1) % 3)]);
            if (a == b) continue;
            edges[{a, b}] += 1;
        }
    int unmatched = 0;
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count) ++unmatched;
    }
    return unmatched;
}

TEST(MeshBuilders, ShapesHaveTheirSizeAndAClosedOutwardSurface) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        auto m = c.make();
        ASSERT_GT(m->vertexCount(), 0);
        const Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, c.acrossTolerance);
        EXPECT_NEAR(size.y, c.size.y, 2e-3f);
        EXPECT_NEAR(size.z, c.size.z, c.acrossTolerance);
        EXPECT_NEAR(m->bounds().center.y, c.centre.y, 2e-3f);
        ASSERT_EQ(int(m->normals().size()), m->vertexCount());
        if (c.closed) {
            EXPECT_EQ(unmatchedEdges(*m), 0);
        }

        const auto& v = m->vertices();
        const auto& n = m->normals();
        const Vector3 inside = m->bounds().center;
        const auto tris = m->triangles();
        int inward = 0, againstNormals = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vector3 a = v[size_t(tris[t])], b = v[size_t(tris[t + 1])], d = v[size_t(tris[t + 2])];
            const Vector3 face = Vector3::cross(b - a, d - a);
            if (face.sqrMagnitude() < 1e-12f) continue;
            // Every shape here is convex or star-shaped about its centre, so a face seen from outside
            // looks away from it.
            if (Vector3::dot(face, (a + b + d) / 3.0f - inside) <= 0) ++inward;
            const Vector3 normal = n[size_t(tris[t])] + n[size_t(tris[t + 1])] + n[size_t(tris[t + 2])];
            if (Vector3::dot(face, normal) <= 0) ++againstNormals;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(againstNormals, 0);
        for (const Vector3& normal : n)
            EXPECT_NEAR(normal.magnitude(), 1, 1e-3f);
    }
}

TEST(MeshBuilders, BevelsAndRoundingsShowInTheShape) {
    // The hexagon's top is smaller than its foot by the bevel, and its top is flat and faces up.
    auto hexagon = bevelledPrism(6, 0.5f, 0.2f, 0.05f);
    float topReach = 0;
    for (int i = 0; i < hexagon->vertexCount(); ++i) {
        const Vector3 p = hexagon->vertices()[size_t(i)];
        if (std::abs(p.y - 0.2f) < 1e-5f) topReach = std::max(topReach, std::hypot(p.x, p.z));
    }
    EXPECT_NEAR(topReach, 0.45f, 1e-4f);
    // A rounded box's corner is cut: no vertex lies at the corner of the box it fills.
    auto box = roundedBox({1, 1, 1}, 0.2f, 2);
    for (const Vector3& p : box->vertices())
        EXPECT_LT(std::abs(p.x) + std::abs(p.y) + std::abs(p.z), 1.5f - 0.1f);
    // With no radius it is a plain box: 12 triangles.
    EXPECT_EQ(roundedBox({1, 1, 1}, 0, 4)->triangles().size(), 36u);
}

TEST(MeshBuilders, OutOfRangeArgumentsGiveABoundedMesh) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        std::shared_ptr<Mesh> mesh;
    } cases[] = {
        {"box", roundedBox({nan, -1, 1e-3f}, 1e9f, 1000000)},
        {"capsule", capsule(nan, -3, -5, 1000000)},
        {"cylinder", cylinder(-1, nan, 1000000, nan)},
        {"sphere", sphere(0, 1000000, 1000000)},
        {"prism", bevelledPrism(1000000, nan, -1, 1e9f, nan)},
        {"star", star(1000000, -1, nan, nan)},
        {"shadow", blobShadow(nan, 7, 1000000)},
        {"lathe", lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1000000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.mesh->vertexCount(), 0);
        EXPECT_LT(c.mesh->vertexCount(), 20000);
        for (const Vector3& p : c.mesh->vertices()) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            EXPECT_LT(p.magnitude(), 10.0f);
        }
    }
    EXPECT_EQ(lathe({{1, 0}})->vertexCount(), 0);
}

TEST(MeshBuilders, MergedPlacesEachPartAndKeepsItsFacesOutwards) {
    auto wheel = cylinder(0.2f, 0.1f, 8);
    // Two wheels on an axle along x, turned so their axis is x.
    auto axle = merged({{wheel, {-0.5f, 0, 0}, {0, 0, 90}, {1, 1, 1}},
                        {wheel, {0.5f, 0, 0}, {0, 0, 90}, {1, 2, 1}},
                        {nullptr, {}, {}, {1, 1, 1}}});
    ASSERT_EQ(axle->vertexCount(), 2 * wheel->vertexCount());
    ASSERT_EQ(axle->triangles().size(), 2 * wheel->triangles().size());
    const Vector3 size = axle->bounds().size();
    EXPECT_NEAR(size.x, 1.0f + 0.5f * 0.1f + 0.5f * 0.2f, 1e-3f) << "the second wheel is twice as thick";
    EXPECT_NEAR(size.y, 0.4f, 1e-3f);
    const auto& v = axle->vertices();
    const auto& n = axle->normals();
    const auto tris = axle->triangles();
    int against = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
        const size_t a = size_t(tris[t]), b = size_t(tris[t + 1]), c = size_t(tris[t + 2]);
        const Vector3 face = Vector3::cross(v[b] - v[a], v[c] - v[a]);
        if (face.sqrMagnitude() < 1e-12f) continue;
        if (Vector3::dot(face, n[a] + n[b] + n[c]) <= 0) ++against;
        // Each wheel's faces look away from its own centre.
        const Vector3 centre{v[a].x < 0 ? -0.5f : 0.5f, 0, 0};
        EXPECT_GT(Vector3::dot(face, (v[a] + v[b] + v[c]) / 3.0f - centre), 0);
    }
    EXPECT_EQ(against, 0);
    // Parts keep their colours.
    auto painted =
        merged({{wheel, {}, {}, {1, 1, 1}, Color::red()}, {wheel, {}, {}, {1, 1, 1}, Color::blue()}});
    ASSERT_EQ(painted->colors().size(), size_t(painted->vertexCount()));
    EXPECT_EQ(painted->colors().front(), Color::red());
    EXPECT_EQ(painted->colors().back(), Color::blue());
}

TEST(MeshBuilders, BlobShadowFadesFromItsMiddleToNothingAtTheRim) {
    auto shadow = blobShadow(0.5f, 0.4f, 16);
    ASSERT_EQ(shadow->colors().size(), size_t(shadow->vertexCount()));
    for (int i = 0; i < shadow->vertexCount(); ++i) {
        const Vector3 p = shadow->vertices()[size_t(i)];
        const Color c = shadow->colors()[size_t(i)];
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(c.r + c.g + c.b, 0);
        const float r = std::hypot(p.x, p.z);
        if (r < 1e-6f) {
            EXPECT_FLOAT_EQ(c.a, 0.4f);
        }
        if (std::abs(r - 0.5f) < 1e-5f) {
            EXPECT_EQ(c.a, 0);
        }
        if (r > 0.1f && r < 0.4f) {
            EXPECT_GT(c.a, 0);
        }
    }
    // Faces up, towards a camera above the ground.
    const auto tris = shadow->triangles();
    const auto& v = shadow->vertices();
    for (size_t t = 0; t < tris.size(); t += 3)
        EXPECT_GT(Vector3::cross(v[size_t(tris[t + 1])] - v[size_t(tris[t])],
                                 v[size_t(tris[t + 2])] - v[size_t(tris[t])])
                      .y,
                  0);
}

TEST(MeshBuilders, ContentFindsTheUnitShapesByPathAndSharesThem) {
    struct Case {
        const char* path;
        Vector3 size;
    } cases[] = {
        {"meshes/rounded_box", {1, 1, 1}}, {"meshes/capsule", {1, 2, 1}},
        {"meshes/cylinder", {1, 2, 1}},    {"meshes/sphere", {1, 1, 1}},
        {"meshes/bowl", {1, 0.5f, 1}},     {"meshes/quad", {1, 1, 0}},
        {"meshes/blob_shadow", {1, 0, 1}}, {"meshes/hexagon_bevel", {1, 0.2f, 0.866f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto mesh = RenderAssets::find<Mesh>(c.path);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh, RenderAssets::find<Mesh>(c.path));
        EXPECT_NEAR(mesh->bounds().size().x, c.size.x, 0.03f);
        EXPECT_NEAR(mesh->bounds().size().y, c.size.y, 2e-3f);
        EXPECT_NEAR(mesh->bounds().size().z, c.size.z, 0.03f);
    }
    EXPECT_NE(RenderAssets::find<Mesh>("meshes/star"), nullptr);
    EXPECT_EQ(RenderAssets::find<Mesh>("meshes/teapot"), nullptr);
    // A path added by the game wins over the built-in shape.
    auto own = std::make_shared<Mesh>();
    RenderAssets::add("meshes/sphere", own);
    EXPECT_EQ(RenderAssets::find<Mesh>("meshes/sphere"), own);
    RenderAssets::remove("meshes/sphere");
    EXPECT_NE(RenderAssets::find<Mesh>("meshes/sphere"), own);
}

}  // namespace
}  // namespace engine::testing
