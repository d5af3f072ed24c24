// Built-in meshes: sizes, outward normals that agree with the clockwise winding, and createPrimitive.
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

// Normals and texture coordinates must each number exactly one per vertex. The winding test below
// indexes normals() with the indices from triangles(), so a shorter array would be read past its
// end there.
TEST(Primitives, SizesMatchTheUsualPrimitives) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    } cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto m = primitives::create(c.type);
        const Vector3 s = m->bounds().size();
        EXPECT_NEAR(s.x, c.size.x, 1e-3f) << m->name();
        EXPECT_NEAR(s.y, c.size.y, 1e-3f) << m->name();
        EXPECT_NEAR(s.z, c.size.z, 1e-3f) << m->name();
        EXPECT_EQ(m->bounds().center, Vector3::zero()) << m->name();
        EXPECT_EQ(int(m->normals().size()), m->vertexCount()) << m->name();
        EXPECT_EQ(int(m->uv().size()), m->vertexCount()) << m->name();
    }
}

TEST(Primitives, EveryTriangleIsClockwiseSeenFromTheSideItsNormalsFace) {
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                               PrimitiveType::Capsule, PrimitiveType::Plane, PrimitiveType::Quad}) {
        auto m = primitives::create(type);
        const auto& v = m->vertices();
        const auto& n = m->normals();
        const auto tris = m->triangles();
        int wrong = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vector3 a = v[size_t(tris[t])], b = v[size_t(tris[t + 1])], c = v[size_t(tris[t + 2])];
            // With b - a up and c - a to the right, (0,1,0) x (1,0,0) is (0,0,-1). That points at
            // a viewer looking along +z, who sees a, b, c run clockwise, so a clockwise face has
            // its cross product on the viewer's side.
            const Vector3 face = Vector3::cross(b - a, c - a);
            // The cross product is twice the triangle's area long. Near zero its direction is only
            // rounding noise, and an exact zero would count as wrong below.
            if (face.sqrMagnitude() < 1e-12f) continue;  // a sliver at a pole
            // The sum is left unnormalised because only the sign of the dot product is used.
            const Vector3 normal = n[size_t(tris[t])] + n[size_t(tris[t + 1])] + n[size_t(tris[t + 2])];
            if (Vector3::dot(face, normal) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << m->name();
        // Closed shapes have normals pointing away from their centre.
        if (type != PrimitiveType::Plane && type != PrimitiveType::Quad) {
            // A vertex can stand for the direction from the centre because the bounds are centred
            // on the origin, as the first test checks.
            for (size_t i = 0; i < v.size(); ++i) {
                EXPECT_GE(Vector3::dot(v[i], n[i]), 0) << m->name() << " " << i;
            }
        }
    }
}

class CreatePrimitive : public RenderTest {};

TEST_F(CreatePrimitive, MakesANamedObjectWithFilterAndRenderer) {
    GameObject* go = createPrimitive(PrimitiveType::Sphere);
    EXPECT_EQ(go->name(), "Sphere");
    // ASSERT stops the test here, since the next line dereferences the component.
    ASSERT_NE(go->getComponent<MeshFilter>(), nullptr);
    // Comparing pointers proves that the filter holds the one shared mesh and not an equal mesh
    // built anew.
    EXPECT_EQ(go->getComponent<MeshFilter>()->sharedMesh(), primitives::shared(PrimitiveType::Sphere));
    ASSERT_NE(go->getComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(go->getComponent<MeshRenderer>()->sharedMaterial()->name(), "Default-Material");
}

}  // namespace
}  // namespace engine::testing
