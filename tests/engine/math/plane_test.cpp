/*
 * Pins down the sign conventions of Plane: a point p lies on it when dot(normal, p) + distance is
 * zero, and the side the normal points to is positive. The constructors are checked first, then
 * the distance and side queries, then raycast against the ground plane.
 */
#include "engine/math/plane.h"

#include <gtest/gtest.h>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Plane, BuiltFromNormalAndPoint) {
    const Plane p({0, 5, 0}, Vector3{0, 2, 0});  // y = 2, normal normalised
    EXPECT_EQ(p.normal, Vector3::up());
    // distance is -dot(normal, point) = -2, so the point at y = 5 measures 5 - 2 = 3.
    EXPECT_EQ(p.distance, -2.0f);
    EXPECT_FLOAT_EQ(p.getDistanceToPoint({7, 5, -3}), 3.0f);
    EXPECT_FLOAT_EQ(p.getDistanceToPoint({0, 0, 0}), -2.0f);
    EXPECT_TRUE(p.getSide({0, 3, 0}));
    EXPECT_FALSE(p.getSide({0, 1, 0}));
    EXPECT_TRUE(p.sameSide({0, 3, 0}, {9, 9, 9}));
    EXPECT_EQ(p.closestPointOnPlane({4, -6, 1}), Vector3(4, 2, 1));
    EXPECT_EQ(p.flipped().normal, Vector3::down());
    EXPECT_FLOAT_EQ(p.flipped().getDistanceToPoint({7, 5, -3}), -3.0f);
}

TEST(Plane, BuiltFromThreePointsClockwiseFromTheFront) {
    // The normal follows cross(b - a, c - a), here forward x right = up; swapping the last two
    // points flips it.
    const Plane p({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_FLOAT_EQ(p.getDistanceToPoint({0, 4, 0}), 3.0f);
    const Plane reversed({0, 1, 0}, {1, 1, 0}, {0, 1, 1});
    EXPECT_EQ(reversed.normal, Vector3::down());
}

TEST(Plane, Raycast) {
    const Plane ground(Vector3::up(), Vector3::zero());
    const struct {
        const char* name;
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {"straight down", Ray({0, 5, 0}, {0, -1, 0}), true, 5.0f},
        {"slanted", Ray({0, 3, 0}, {4, -3, 0}), true, 5.0f},
        {"from below", Ray({0, -2, 0}, {0, 1, 0}), true, 2.0f},
        {"pointing away", Ray({0, 5, 0}, {0, 1, 0}), false, -5.0f},
        {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
        {"starting on the plane", Ray({0, 0, 0}, {0, -1, 0}), false, 0.0f},
    };
    for (const auto& c : cases) {
        // The odd start value proves that raycast writes enter even on a miss.
        float enter = 123.0f;
        EXPECT_EQ(ground.raycast(c.ray, enter), c.hit) << c.name;
        // Ray normalises its direction, so enter is a length: (4, -3, 0) becomes (0.8, -0.6, 0)
        // and 3 / 0.6 = 5.
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
        if (c.hit) {
            EXPECT_NEAR(c.ray.getPoint(enter).y, 0.0f, 1e-5f) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
