/*
 * Covers Vector2 arithmetic, its tolerant equality, and the helpers that clamp or limit their
 * result. The thresholds come first because later comparisons use operator== and so accept a
 * squared distance below about 1e-10. The damping test runs a loop of frames in which the velocity
 * written by one call feeds the next.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Vector2, EqualityThresholdIsASquaredDistanceOf1em10) {
    EXPECT_EQ(Vector2(0.0f, 0.0f), Vector2(0.9e-5f, 0.0f));  // 8.1e-11
    EXPECT_NE(Vector2(0.0f, 0.0f), Vector2(1.1e-5f, 0.0f));  // 1.21e-10
    // Both components count towards the limit: 2 * (6e-6)^2 = 7.2e-11 passes, while 2 * (1e-5)^2 =
    // 2e-10 does not.
    EXPECT_EQ(Vector2(5.0f, 5.0f), Vector2(5.0f + 6e-6f, 5.0f - 6e-6f));
    EXPECT_NE(Vector2(5.0f, 5.0f), Vector2(5.0f + 1e-5f, 5.0f - 1e-5f));
}

TEST(Vector2, NormalizedIsZeroAtOrBelow1em5) {
    EXPECT_EQ(Vector2(3.0f, 4.0f).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2(2e-5f, 0.0f).normalized(), Vector2::right());
    const Vector2 tiny = Vector2(1e-5f, 0.0f).normalized();
    // Checked per component, because vector equality would also accept a tiny leftover that is not
    // zero.
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_EQ(tiny.y, 0.0f);
    // Large components must not overflow the length.
    EXPECT_EQ(Vector2(3e30f, 4e30f).normalized(), Vector2(0.6f, 0.8f));
}

TEST(Vector2, ArithmeticAndIndexing) {
    Vector2 v{1.0f, 2.0f};
    v += Vector2{3.0f, -1.0f};
    EXPECT_EQ(v, Vector2(4.0f, 1.0f));
    EXPECT_EQ(-v * 2.0f, Vector2(-8.0f, -2.0f));
    EXPECT_EQ(2.0f * v / 4.0f, Vector2(2.0f, 0.5f));
    EXPECT_EQ(Vector2::scale(v, {0.5f, 3.0f}), Vector2(2.0f, 3.0f));
    EXPECT_EQ(v[1], 1.0f);
    // The non-const index returns a reference, so writing v[0] changes x.
    v[0] = 7.0f;
    EXPECT_EQ(v.x, 7.0f);
    EXPECT_THROW((void)v[2], std::out_of_range);
    EXPECT_FLOAT_EQ(Vector2::distance({0, 0}, {3, 4}), 5.0f);
}

TEST(Vector2, AnglesAreDegreesCounterClockwisePositive) {
    // A straight reversal reports +180, and a zero vector gives 0 instead of NaN.
    const struct {
        Vector2 from, to;
        float angle, signedAngle;
    } cases[] = {
        {Vector2::right(), Vector2::up(), 90.0f, 90.0f},     {Vector2::up(), Vector2::right(), 90.0f, -90.0f},
        {Vector2::right(), Vector2::left(), 180.0f, 180.0f}, {Vector2::right(), {1.0f, 1.0f}, 45.0f, 45.0f},
        {Vector2::right(), {2.0f, 0.0f}, 0.0f, 0.0f},        {Vector2::zero(), Vector2::up(), 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2::angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(Vector2::signedAngle(c.from, c.to), c.signedAngle, 1e-4f);
    }
}

TEST(Vector2, HelpersKeepTheirBounds) {
    EXPECT_EQ(Vector2::perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2::reflect({1.0f, -1.0f}, Vector2::up()), Vector2(1.0f, 1.0f));
    EXPECT_EQ(Vector2::clampMagnitude({6.0f, 8.0f}, 5.0f), Vector2(3.0f, 4.0f));
    // A vector already shorter than the limit must not be stretched to it.
    EXPECT_EQ(Vector2::clampMagnitude({0.6f, 0.8f}, 5.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {10, 0}, 3.0f), Vector2(3.0f, 0.0f));
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {10, 0}, 30.0f), Vector2(10.0f, 0.0f));
    EXPECT_EQ(Vector2::lerp({0, 0}, {10, 0}, 2.0f), Vector2(10.0f, 0.0f));
    EXPECT_EQ(Vector2::lerpUnclamped({0, 0}, {10, 0}, 2.0f), Vector2(20.0f, 0.0f));
    // Works per component, so (1, 2) mixes both inputs.
    EXPECT_EQ(Vector2::min({1, 5}, {3, 2}), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2::max({1, 5}, {3, 2}), Vector2(3.0f, 5.0f));
}

TEST(Vector2, SmoothDampArrivesWithoutPassingTheTarget) {
    // velocity is state that smoothDamp reads and updates, so it must live outside the loop.
    Vector2 value{0.0f, 0.0f}, velocity;
    const Vector2 target{3.0f, -4.0f};
    // 600 frames of 1/60 s are 10 s, fifty times the smoothing time.
    for (int frame = 0; frame < 600; ++frame) {
        value = Vector2::smoothDamp(value, target, velocity, 0.2f, mathf::Infinity, 1.0f / 60.0f);
        // Still on the start's side of the target: the offset from the target points back at the start.
        ASSERT_GE(Vector2::dot(value - target, -target), -1e-5f) << "passed the target, frame " << frame;
    }
    EXPECT_EQ(value, target);
    // Rushing toward a near target must stop on it, not fly past.
    value = Vector2::zero();
    // At this speed one frame would cover 30 / 60 = half of the way, so without a stop the value
    // would shoot past.
    velocity = target * 30.0f;
    for (int frame = 0; frame < 120; ++frame) {
        value = Vector2::smoothDamp(value, target, velocity, 0.3f, mathf::Infinity, 1.0f / 60.0f);
        // The dot product starts at 25, falls to 0 on the target and turns negative beyond it.
        // ASSERT ends the test at the first bad frame.
        ASSERT_GE(Vector2::dot(value - target, -target), -1e-5f) << "passed the target, frame " << frame;
    }
    EXPECT_EQ(value, target);
}

}  // namespace
}  // namespace engine
