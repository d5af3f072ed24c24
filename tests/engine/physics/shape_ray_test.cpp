// Closed-form ray tests against spheres, rounded boxes and capsules agree with Bullet's cast against
// the same shapes (which stops within a millimetre of the surface).
#include "engine/physics/shape_ray.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::testing {
namespace {

using detail::rayAgainstShape;
using detail::ShapeRay;

// A small generator with a fixed seed, so a failing case number can be run again. The unsigned
// arithmetic wraps at 2^32, which the recurrence relies on.
struct Lcg {
    uint32_t state;
    float next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat in short cycles in this kind of generator. The 24
        // bits left fit a float exactly, and dividing by 2^24 maps them to a fraction below 1.
        return lo + (hi - lo) * float(state >> 8) / float(1u << 24);
    }
};

// Draws points in a cube and keeps those inside the unit ball, which makes all directions equally
// likely; normalising every draw would favour the cube's corners. Points very near the centre are
// dropped too, so the division is never by almost zero. About half the draws are kept.
btVector3 randomUnit(Lcg& rng) {
    for (;;) {
        const btVector3 v(rng.next(-1, 1), rng.next(-1, 1), rng.next(-1, 1));
        if (v.length2() > 0.01f && v.length2() <= 1) return v.normalized();
    }
}

// Bullet's answer: the cast the world uses for shapes without a formula, over 30 m of the ray.
bool bulletRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
               const btVector3& dir, float& distance, btVector3& normal) {
    btCollisionObject object;
    // Bullet's setter takes a non-const pointer; the cast is there for its signature, as the test
    // only reads the shape.
    object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    object.setWorldTransform(pose);
    // Callers start 8 m from the shape's centre, and no shape here reaches 4 m from it, so 30 m
    // runs well past the far side.
    const btVector3 to = origin + dir * 30;
    btCollisionWorld::ClosestRayResultCallback cb(origin, to);
    // Selects Bullet's GJK convex cast in place of its default ray test for convex shapes.
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin),
                                    btTransform(btQuaternion::getIdentity(), to), &object, &shape, pose, cb);
    if (!cb.hasHit()) return false;
    // Bullet reports a fraction of the segment: 0.25 means 7.5 m. This equals a distance along the
    // ray only because dir has unit length.
    distance = cb.m_closestHitFraction * 30;
    normal = cb.m_hitNormalWorld.normalized();
    return true;
}

std::unique_ptr<btCollisionShape> randomShape(int kind, Lcg& rng, std::string& name) {
    switch (kind) {
        case 0:
            name = "sphere";
            return std::make_unique<btSphereShape>(rng.next(0.05f, 2));
        case 1: {
            name = "box";
            // Half extents, down to 2 cm. The margin lies inside them, so for the smallest
            // possible box it is 0.2 * 0.02 = 4 mm.
            const btVector3 half(rng.next(0.02f, 2), rng.next(0.02f, 2), rng.next(0.02f, 2));
            auto box = std::make_unique<btBoxShape>(half);
            // As the box collider does: a margin of at most 4 cm, inside the outer size.
            box->setMargin(std::min(0.04f, 0.2f * std::min(half.x(), std::min(half.y(), half.z()))));
            return box;
        }
        default: {
            name = "capsule";
            // Here h is the distance between the centres of the two caps, so the whole length is h
            // + 2r. With h near 0 the capsule is almost a sphere.
            const float r = rng.next(0.05f, 1), h = rng.next(0.0f, 3);
            // The upper limit just under 3 makes the truncated value 0, 1 or 2, one for each axis.
            const int axis = int(rng.next(0, 2.999f));
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
}

TEST(ShapeRay, AgreesWithBulletsCastOnHitsDistancesAndNormals) {
    Lcg rng{2024};
    int hits = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (int i = 0; i < 400; ++i) {
            std::string name;
            const auto shape = randomShape(kind, rng, name);
            const btQuaternion rotation(randomUnit(rng), rng.next(0, 6.28f));
            const btTransform pose(rotation, btVector3(rng.next(-3, 3), rng.next(-3, 3), rng.next(-3, 3)));
            // From 8 m away towards a point near the shape: most rays hit, some graze, some miss.
            const btVector3 origin = pose.getOrigin() + randomUnit(rng) * 8;
            // The aim lies up to 2.5 m from the centre, while shapes vary from centimetres to
            // metres, which is what mixes hits, grazes and misses.
            const btVector3 aim = pose.getOrigin() + randomUnit(rng) * rng.next(0, 2.5f);
            const btVector3 dir = (aim - origin).normalized();
            float exact = 0, cast = 0;
            btVector3 exactNormal, castNormal;
            const ShapeRay answer = rayAgainstShape(*shape, pose, origin, dir, exact, exactNormal);
            // All three kinds must have a formula. Without this check a shape that lost its
            // formula would be compared as if it had missed.
            ASSERT_NE(answer, ShapeRay::NoFormula) << name;
            const bool bullet = bulletRay(*shape, pose, origin, dir, cast, castNormal);
            const std::string where = name + " case " + std::to_string(i);
            if ((answer == ShapeRay::Hit) != bullet) {
                // Only a ray grazing the surface may be a hit for one and a miss for the other.
                const btVector3 n = answer == ShapeRay::Hit ? exactNormal : castNormal;
                // The normal comes from whichever side reported a hit, since the other side has
                // none. A dot product below 0.1 means the ray runs within about 6 degrees of the
                // surface.
                EXPECT_LT(std::fabs(n.dot(dir)), 0.1f) << where;
                continue;
            }
            if (!bullet) continue;
            // Counts the cases both sides call a hit. The check after the loops uses it to make
            // sure that the comparisons really ran, out of 1200 cases.
            ++hits;
            const float facing = std::fabs(exactNormal.dot(dir));
            EXPECT_NEAR(exactNormal.length(), 1, 1e-4f) << where;
            EXPECT_LT(exactNormal.dot(dir), 0) << where << ": the normal faces the ray";
            // The cast stops a little before the surface, never after it.
            EXPECT_LE(cast, exact + 1e-4f) << where;
            if (facing > 0.1f) {
                // The cast's gap is measured across the surface, so along the ray it grows as 1 /
                // facing: 1.5 mm head on, 3 mm at a facing of 0.5. Near grazing the bound would
                // say little, so those cases are left out.
                EXPECT_LE(exact - cast, 1.5e-3f / facing) << where;
                EXPECT_GT(exactNormal.dot(castNormal), 0.99f) << where;
            }
        }
    }
    EXPECT_GT(hits, 600) << "most rays hit";
}

// A flat box (a collider of zero thickness) has no margin; Bullet's cast is not to be trusted without
// one, so the answer is checked against the rectangle's own crossing.
TEST(ShapeRay, AFlatBoxIsHitWhereTheRayCrossesItsRectangle) {
    Lcg rng{77};
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // A zero half extent in z leaves a rectangle in the local plane z = 0.
        const btVector3 half(rng.next(0.1f, 2), rng.next(0.1f, 2), 0);
        btBoxShape box(half);
        box.setMargin(0);
        const btQuaternion rotation(randomUnit(rng), rng.next(0, 6.28f));
        const btTransform pose(rotation, btVector3(rng.next(-3, 3), rng.next(-3, 3), rng.next(-3, 3)));
        const btVector3 origin = pose.getOrigin() + randomUnit(rng) * 8;
        const btVector3 dir = (pose.getOrigin() + randomUnit(rng) * rng.next(0, 2.5f) - origin).normalized();
        // Brings the ray into the box's own space. The transpose of a rotation is its inverse, and
        // lengths are kept, so t below is also the distance in the world.
        const btVector3 o = pose.invXform(origin), d = pose.getBasis().transpose() * dir;
        // Solves o.z + t * d.z = 0; with o.z = 6 and d.z = -0.75, t is 8. For a ray parallel to
        // the plane the division gives an infinity or NaN, the comparisons below fail and it
        // counts as no crossing.
        const float t = -o.z() / d.z();
        const btVector3 p = o + d * t;
        const bool crosses = t > 0 && std::fabs(p.x()) <= half.x() && std::fabs(p.y()) <= half.y();
        float distance = 0;
        btVector3 normal;
        const ShapeRay answer = rayAgainstShape(box, pose, origin, dir, distance, normal);
        ASSERT_EQ(answer == ShapeRay::Hit, crosses) << "case " << i;
        if (!crosses) continue;
        ++hits;
        EXPECT_NEAR(distance, t, 1e-4f) << "case " << i;
        // Column 2 is the box's local z axis in the world. The sign is dropped because either face
        // may be struck; the next check settles which way the normal points.
        EXPECT_NEAR(std::fabs(normal.dot(pose.getBasis().getColumn(2))), 1, 1e-5f) << "case " << i;
        EXPECT_LT(normal.dot(dir), 0) << "case " << i;
    }
    EXPECT_GT(hits, 100);
}

TEST(ShapeRay, ARayStartingInsideOrPointingAwayMisses) {
    btSphereShape sphere(1);
    btBoxShape box(btVector3(1, 2, 3));
    box.setMargin(0.04f);
    btCapsuleShape capsule(0.5f, 2);
    const btTransform pose(btQuaternion(btVector3(0, 1, 0), 0.7f), btVector3(1, 2, 3));
    // Within all three shapes: 0.37 from the sphere's centre, and 0.32 from the capsule's axis,
    // whose radius is 0.5.
    const btVector3 inside = pose * btVector3(0.1f, 0.2f, 0.3f);
    // Six metres back along local z, so the ray meets the box at 3, the sphere at 5 and the
    // capsule at 5.5. The bounds of 2.9 and 5.6 cover all three.
    const btVector3 outside = pose * btVector3(0, 0, -6);
    const btVector3 towards = (pose.getOrigin() - outside).normalized();
    for (const btCollisionShape* shape :
         {static_cast<const btCollisionShape*>(&sphere), static_cast<const btCollisionShape*>(&box),
          static_cast<const btCollisionShape*>(&capsule)}) {
        float distance = 0;
        btVector3 normal;
        EXPECT_EQ(rayAgainstShape(*shape, pose, inside, towards, distance, normal), ShapeRay::Miss);
        EXPECT_EQ(rayAgainstShape(*shape, pose, outside, -towards, distance, normal), ShapeRay::Miss);
        ASSERT_EQ(rayAgainstShape(*shape, pose, outside, towards, distance, normal), ShapeRay::Hit);
        EXPECT_GT(distance, 2.9f);
        EXPECT_LT(distance, 5.6f);
    }
}

// NoFormula must stay distinct from Miss: it tells the caller to use Bullet's cast, while a Miss
// would settle the matter. The ray here runs straight through the cylinder, so a Miss would lose a
// real hit.
TEST(ShapeRay, OtherShapesAreLeftToBullet) {
    btConvexHullShape hull;
    hull.addPoint(btVector3(0, 0, 0));
    hull.addPoint(btVector3(1, 0, 0));
    hull.addPoint(btVector3(0, 1, 0));
    hull.addPoint(btVector3(0, 0, 1));
    btCylinderShape cylinder(btVector3(1, 1, 1));
    float distance = 0;
    btVector3 normal;
    for (const btCollisionShape* shape :
         {static_cast<const btCollisionShape*>(&hull), static_cast<const btCollisionShape*>(&cylinder)})
        EXPECT_EQ(rayAgainstShape(*shape, btTransform::getIdentity(), btVector3(0, 0, -5), btVector3(0, 0, 1),
                                  distance, normal),
                  ShapeRay::NoFormula);
}

}  // namespace
}  // namespace engine::testing
