/*
 * Establishes the left-handed axes and the comparison thresholds, then tests the geometric helpers
 * built on them. Inputs are mostly axis-aligned or have whole-number lengths, so expected values
 * can be worked out by hand. Degenerate inputs such as zero, parallel or opposite vectors must
 * give a defined result instead of NaN. The damping test carries value and velocity from frame to
 * frame.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Vector3, AxesAreLeftHanded) {
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // A positive turn about up takes forward toward right.
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    // Swapping the two vectors flips the sign; the third argument decides which turn counts as
    // positive.
    EXPECT_NEAR(Vector3::signedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector3, EqualityAndNormalizedThresholds) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.0f + 5e-6f, 2.0f, 3.0f - 5e-6f));  // 5e-11
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0f + 8e-6f, 2.0f, 3.0f - 8e-6f));  // 1.28e-10
    // The squared length is compared with exactly 0, since vector equality would let the
    // unnormalised 1e-5 pass as zero.
    EXPECT_EQ(Vector3(0, 0, 1e-5f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector3(0, 0, 2e-5f).normalized(), Vector3::forward());
    EXPECT_EQ(Vector3(2, 3, 6).normalized(), Vector3(2.0f / 7, 3.0f / 7, 6.0f / 7));
}

TEST(Vector3, ConvertsFromAndToVector2) {
    const Vector3 v = Vector2{1.0f, 2.0f};
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(4, 5, 6).toVector2(), Vector2(4, 5));
    EXPECT_EQ(Vector3(4, 5, 6).xy(), Vector2(4, 5));
    // Mixed sums work because Vector2 converts implicitly, with z = 0.
    EXPECT_EQ(Vector3(1, 1, 1) + Vector2(1, 1), Vector3(2, 2, 1));
}

TEST(Vector3, IndexingCoversXYZOnly) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[0] + v[1] + v[2], 6.0f);
    v[2] = 9.0f;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)v[-1], std::out_of_range);
}

TEST(Vector3, ProjectionSplitsAVector) {
    const Vector3 v{3, 4, 5};
    const Vector3 n{0, 2, 0};  // any length
    // dot(v, n) / dot(n, n) = 8 / 4 = 2, times n gives (0, 4, 0). Leaving out the division would
    // give 16.
    EXPECT_EQ(Vector3::project(v, n), Vector3(0, 4, 0));
    // The remainder of the projection, so the two parts add up to v again.
    EXPECT_EQ(Vector3::projectOnPlane(v, n), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    const Vector3 a = Vector3::right();
    const Vector3 b = Vector3::forward() * 3.0f;
    EXPECT_EQ(Vector3::slerp(a, b, 0.0f), a);
    EXPECT_EQ(Vector3::slerp(a, b, 1.0f), b);
    const Vector3 mid = Vector3::slerp(a, b, 0.5f);
    // Length goes evenly from 1 to 3, so it is 2 half way. A straight lerp would give (0.5, 0,
    // 1.5), only about 1.58 long and 72 degrees from a.
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::angle(mid, a), 45.0f, 1e-3f);
    EXPECT_EQ(Vector3::slerp(a, b, 7.0f), b);  // clamped
    // Opposite vectors still give a well-defined perpendicular half-way direction.
    const Vector3 half = Vector3::slerp(Vector3::up(), Vector3::down(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(half, Vector3::up()), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowardsLimitsTurnAndLengthChange) {
    const Vector3 from = Vector3::forward();
    const Vector3 to = Vector3::right() * 2.0f;
    // Angle and length have separate limits: 30 of the 90 degrees are turned, and the length grows
    // from 1 to 1.25 on its way to 2.
    const Vector3 step = Vector3::rotateTowards(from, to, 30.0f, 0.25f);
    EXPECT_NEAR(Vector3::angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(Vector3::signedAngle(from, step, Vector3::up()), 30.0f, 1e-3f);
    EXPECT_NEAR(step.magnitude(), 1.25f, 1e-5f);
    EXPECT_EQ(Vector3::rotateTowards(from, to, 360.0f, 10.0f), to);
    // Negative degrees turn away, stopping when opposite.
    EXPECT_NEAR(Vector3::angle(Vector3::rotateTowards(from, to, -30.0f, 0.0f), to), 120.0f, 1e-3f);
    EXPECT_NEAR(Vector3::angle(Vector3::rotateTowards(from, to, -500.0f, 0.0f), to), 180.0f, 1e-3f);
}

TEST(Vector3, OrthoNormalizeBuildsAnOrthonormalBasis) {
    Vector3 n{0, 3, 0}, t{1, 1, 0}, b{1, 1, 1};
    // Changes its arguments in place, in order: n keeps its direction, t loses its part along n,
    // and b loses its parts along both. So (1, 1, 0) becomes right and (1, 1, 1) becomes forward.
    Vector3::orthoNormalize(n, t, b);
    EXPECT_EQ(n, Vector3::up());
    EXPECT_EQ(t, Vector3::right());
    EXPECT_EQ(b, Vector3::forward());
    // A tangent parallel to the normal is replaced by some perpendicular.
    Vector3 n2{0, 0, 1}, t2{0, 0, 5};
    Vector3::orthoNormalize(n2, t2);
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(n2, t2), 0.0f, 1e-5f);
}

TEST(Vector3, AngleIsAccurateNearZeroAndZeroForZeroVectors) {
    // The cosine of 0.01 degrees is about 1 - 1.5e-8, which rounds to 1 in float, so an angle
    // taken from acos would come out as 0.
    const float tilt = 0.01f * mathf::Deg2Rad;
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), {std::sin(tilt), 0.0f, std::cos(tilt)}), 0.01f, 1e-4f);
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::angle(Vector3::up(), Vector3::down()), 180.0f, 1e-4f);
}

TEST(Vector3, SmoothDampArrivesWithoutPassingTheTarget) {
    const Vector3 target{1.0f, 2.0f, -2.0f};
    // The second step is five times the smoothing time, as after a long stall, and must still not
    // overshoot.
    for (const float dt : {1.0f / 60.0f, 0.5f}) {
        Vector3 value, velocity;
        for (int frame = 0; frame < 600; ++frame) {
            const Vector3 next = Vector3::smoothDamp(value, target, velocity, 0.1f, mathf::Infinity, dt);
            // The previous value is kept until here to check that a step does not move away from
            // the target, apart from rounding.
            ASSERT_LE(Vector3::distance(next, target), Vector3::distance(value, target) + 1e-6f);
            ASSERT_GE(Vector3::dot(next - target, -target), -1e-5f) << "passed the target, frame " << frame;
            value = next;
        }
        EXPECT_EQ(value, target);
    }
    // Rushing toward a near target must stop on it, not fly past.
    Vector3 value, velocity{50, 100, -100};
    // The starting speed is 150 units per second towards a target 3 units away, which is 2.5 units
    // in a single frame.
    for (int frame = 0; frame < 120; ++frame) {
        value = Vector3::smoothDamp(value, target, velocity, 0.3f, mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(Vector3::dot(value - target, -target), -1e-5f) << "passed the target, frame " << frame;
    }
    EXPECT_EQ(value, target);
}

}  // namespace
}  // namespace engine
