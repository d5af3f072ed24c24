/*
 * Checks an axis-aligned box kept as a centre and half sizes: its corners, growth, containment,
 * distances, overlap and ray hits. The fixture is built anew for each test, so a test may change
 * the box without affecting the others. Faces belong to the box throughout, so touching counts as
 * containing, intersecting or being hit.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

// A 2 x 4 x 6 box centred on (1, 2, 3): spans x 0..2, y 0..4, z 0..6.
class BoundsTest : public ::testing::Test {
  protected:
    Bounds box = Bounds::fromCenterSize({1, 2, 3}, {2, 4, 6});
};

TEST_F(BoundsTest, CornersAndSize) {
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(2, 4, 6));
    EXPECT_EQ(box.size(), Vector3(2, 4, 6));
    EXPECT_EQ(Bounds::fromMinMax({0, 0, 0}, {2, 4, 6}), box);
    Bounds b;
    b.setMinMax({-1, -1, -1}, {1, 1, 1});
    EXPECT_EQ(b.center, Vector3::zero());
    EXPECT_EQ(b.extents, Vector3::one());
}

TEST_F(BoundsTest, EncapsulateGrowsOnlyAsNeeded) {
    box.encapsulate(Vector3{1, 1, 1});  // already inside
    EXPECT_EQ(box, Bounds::fromMinMax({0, 0, 0}, {2, 4, 6}));
    // x reaches down to -2 and y up to 5, while z = 3 already lies within 0..6 and leaves that
    // axis alone.
    box.encapsulate(Vector3{-2, 5, 3});
    EXPECT_EQ(box, Bounds::fromMinMax({-2, 0, 0}, {2, 5, 6}));
    box.encapsulate(Bounds::fromMinMax({1, -3, 1}, {8, 1, 2}));
    EXPECT_EQ(box, Bounds::fromMinMax({-2, -3, 0}, {8, 5, 6}));
}

TEST_F(BoundsTest, ExpandGrowsTheSize) {
    // The amount is added to the whole size, so x goes from 2 to 4 with each face moving by 1 and
    // the centre staying put.
    box.expand(2.0f);
    EXPECT_EQ(box.size(), Vector3(4, 6, 8));
    EXPECT_EQ(box.center, Vector3(1, 2, 3));
    box.expand(Vector3{0, -6, 0});
    EXPECT_EQ(box.size(), Vector3(4, 0, 8));
}

TEST_F(BoundsTest, ContainsAndClosestPointIncludeTheFaces) {
    EXPECT_TRUE(box.contains({0, 0, 0}));
    EXPECT_TRUE(box.contains({2, 4, 6}));
    EXPECT_TRUE(box.contains({1, 1, 1}));
    EXPECT_FALSE(box.contains({2.001f, 1, 1}));
    EXPECT_EQ(box.closestPoint({1, 1, 1}), Vector3(1, 1, 1));
    // Each axis is clamped to the box on its own: 5 becomes 2, -1 becomes 0 and 3 is kept.
    EXPECT_EQ(box.closestPoint({5, -1, 3}), Vector3(2, 0, 3));
    // The gap to the closest point (2, 0, 3) is 3 along x and 1 along y, so 9 + 1 = 10.
    EXPECT_FLOAT_EQ(box.sqrDistance({5, -1, 3}), 10.0f);
    EXPECT_EQ(box.sqrDistance({1, 1, 1}), 0.0f);
}

TEST_F(BoundsTest, IntersectsCountsTouching) {
    EXPECT_TRUE(box.intersects(Bounds::fromMinMax({1, 1, 1}, {3, 3, 3})));
    EXPECT_TRUE(box.intersects(Bounds::fromMinMax({2, 0, 0}, {3, 1, 1})));  // shared face
    EXPECT_FALSE(box.intersects(Bounds::fromMinMax({2.1f, 0, 0}, {3, 1, 1})));
    EXPECT_TRUE(box.intersects(Bounds::fromMinMax({-10, -10, -10}, {10, 10, 10})));  // encloses
}

TEST_F(BoundsTest, IntersectRay) {
    const struct {
        const char* name;
        Ray ray;
        bool hit;
        // Measured as a length, not as a multiple of the given direction: the diagonal ray enters
        // at (0, 0, 1) after one unit along both x and y, which is sqrt(2).
        float distance;
    } cases[] = {
        {"straight in along x", Ray({-3, 1, 1}, {1, 0, 0}), true, 3.0f},
        {"diagonal", Ray({-1, -1, 1}, {1, 1, 0}), true, std::sqrt(2.0f)},
        {"starts inside", Ray({1, 1, 1}, {0, 0, 1}), true, 0.0f},
        {"box behind", Ray({-3, 1, 1}, {-1, 0, 0}), false, 0.0f},
        {"passes beside", Ray({-3, 5, 1}, {1, 0, 0}), false, 0.0f},
        {"parallel outside a slab", Ray({-3, 1, 7}, {1, 0, 0}), false, 0.0f},
        {"parallel along a face", Ray({-3, 4, 1}, {1, 0, 0}), true, 3.0f},
        {"from the far side", Ray({1, 10, 1}, {0, -1, 0}), true, 6.0f},
    };
    for (const auto& c : cases) {
        // No hit can give -1, so a hit that leaves the distance unwritten fails, even where 0 is
        // expected.
        float distance = -1.0f;
        EXPECT_EQ(box.intersectRay(c.ray, distance), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
        }
        EXPECT_EQ(box.intersectRay(c.ray), c.hit) << c.name;
    }
}

}  // namespace
}  // namespace engine
