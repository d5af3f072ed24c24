/*
 * Checks the scalar math helpers at ordinary values and at their edges: ties, NaN, infinities,
 * integer limits, empty ranges and long frame times. Many tests run a table of inputs through one
 * function and name the failing input. The damping tests instead feed each result and velocity
 * into the next call, because that state lives in the caller's variables.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Mathf, EpsilonIsTheSmallestDenormal) {
    EXPECT_EQ(mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(mathf::Epsilon, 0.0f);
    // Half the smallest denormal lies midway between 0 and Epsilon, and rounding to even takes it
    // to 0.
    EXPECT_EQ(mathf::Epsilon / 2.0f, 0.0f);
}

struct ApproxCase {
    float a, b;
    bool expected;
};

// Near zero a relative tolerance shrinks to nothing, so a floor counted in denormal steps takes
// over: a gap of 7 steps is equal, 8 is not. For larger values the limit lies between 5e-7 and
// 5e-6 of the value. NaN equals nothing, itself included.
TEST(Mathf, ApproximatelyUsesRelativeToleranceAndADenormalFloor) {
    const float eps = mathf::Epsilon;
    const ApproxCase cases[] = {
        {0.0f, 0.0f, true},
        {1.0f, 1.0f + 1.2e-7f, true},    // one ulp
        {1.0f, 1.0000005f, true},        // half a part per million
        {1.0f, 1.000005f, false},        // five parts per million
        {1e10f, 1e10f + 1000.0f, true},  // relative: 1e-7 of the value
        {1e10f, 1.0001e10f, false},
        {-1.0f, 1.0f, false},
        {0.0f, eps, true},
        {0.0f, 7.0f * eps, true},
        {0.0f, 8.0f * eps, false},  // the floor is strict
        {0.0f, 1e-30f, false},      // no absolute 1e-6 slack near zero
        {-0.0f, 0.0f, true},
        {kNaN, kNaN, false},
        {kNaN, 0.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathf::approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(mathf::approximately(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(Mathf, RoundHalfEvenTiesGoToTheEvenNeighbour) {
    // 0.49999997 is the float just below 0.5; adding 0.5 and taking the floor would round up to 1.
    // 8388607.5 is the last float below 2^23 and ties to the even 8388608, and from there on
    // floats have no fraction and must come back unchanged.
    const struct {
        float in, out;
    } cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, 0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {2.4f, 2.0f},
        {2.6f, 3.0f},
        {-2.6f, -3.0f},
        {0.49999997f, 0.0f},
        {1.0f, 1.0f},
        {8388607.5f, 8388608.0f},
        {8388609.0f, 8388609.0f},
        {1e20f, 1e20f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mathf::roundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(mathf::roundHalfEven(kInf), kInf);
    EXPECT_EQ(mathf::roundHalfEven(-kInf), -kInf);
    // NaN compares unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(mathf::roundHalfEven(kNaN)));
}

// Converting NaN or an out-of-range float to int is undefined in C++, so the limits have to be
// applied before the cast. INT_MAX itself is not a float: just below 2^31 floats are 128 apart,
// which makes 2147483520 the largest that fits.
TEST(Mathf, SaturatingToIntNeverLeavesTheIntRange) {
    const struct {
        float in;
        int out;
    } cases[] = {
        {kNaN, 0},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {1e20f, INT_MAX},
        {-1e20f, INT_MIN},
        {2147483648.0f, INT_MAX},     // 2^31, one past INT_MAX
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {-2147483648.0f, INT_MIN},    // exactly representable
        {3.9f, 3},                    // truncates like a cast
        {-3.9f, -3},
        {0.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mathf::saturatingToInt(c.in), c.out) << c.in;
}

TEST(Mathf, RoundFloorCeilToIntSaturate) {
    // Ties go to the even neighbour as in roundHalfEven, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(mathf::roundToInt(2.5f), 2);
    EXPECT_EQ(mathf::roundToInt(3.5f), 4);
    EXPECT_EQ(mathf::roundToInt(-2.5f), -2);
    EXPECT_EQ(mathf::roundToInt(kNaN), 0);
    EXPECT_EQ(mathf::roundToInt(1e20f), INT_MAX);
    // Rounds toward minus infinity, where a plain cast would truncate -0.5 to 0.
    EXPECT_EQ(mathf::floorToInt(-0.5f), -1);
    EXPECT_EQ(mathf::ceilToInt(-0.5f), 0);
    EXPECT_EQ(mathf::ceilToInt(0.1f), 1);
    EXPECT_EQ(mathf::floorToInt(-kInf), INT_MIN);
    EXPECT_EQ(mathf::ceilToInt(kInf), INT_MAX);
    EXPECT_EQ(mathf::floorToInt(kNaN), 0);
}

// Steps a damped value to its target the way a frame loop would.
struct DampRun {
    // smoothTime and dt share one time unit, and maxSpeed is the change in value per that unit.
    float smoothTime, maxSpeed, dt;
};

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    const DampRun runs[] = {
        {0.3f, mathf::Infinity, 1.0f / 60.0f},
        {0.05f, mathf::Infinity, 1.0f / 30.0f},
        {0.1f, mathf::Infinity, 1.0f},  // a long hitch: one step far beyond the smooth time
        {0.5f, 5.0f, 1.0f / 60.0f},     // speed-capped
        {0.0f, mathf::Infinity, 1.0f / 60.0f},
    };
    for (const auto& run : runs) {
        // Running toward both signs checks that the overshoot limit works in either direction.
        for (const float target : {10.0f, -10.0f}) {
            float value = 0.0f, velocity = 0.0f;
            // At 1/60 per frame this is 20 seconds, ample even for the capped run, which needs at
            // least 10 / 5 = 2 seconds.
            for (int frame = 0; frame < 1200; ++frame) {
                const float next =
                    mathf::smoothDamp(value, target, velocity, run.smoothTime, run.maxSpeed, run.dt);
                ASSERT_LE(std::fabs(target - next), std::fabs(target - value))
                    << "moved away, frame " << frame;
                // Multiplying by the target's sign mirrors the runs toward -10, so one comparison
                // serves both: moving from -4 to -6 is checked as 6 >= 4.
                ASSERT_GE(next * mathf::sign(target), value * mathf::sign(target))
                    << "reversed, frame " << frame;
                ASSERT_LE(next * mathf::sign(target), std::fabs(target)) << "overshot, frame " << frame;
                value = next;
            }
            EXPECT_NEAR(value, target, 1e-3f) << "smoothTime " << run.smoothTime << " dt " << run.dt;
            EXPECT_NEAR(velocity, 0.0f, 1e-2f);
        }
    }
}

TEST(Mathf, SmoothDampArrivingFastStopsAtTheTarget) {
    // Already rushing toward a near target: the raw spring step would land past it.
    for (const float dt : {1.0f / 60.0f, 0.1f}) {
        // At a speed of 100, one step of 1/60 would cover about 1.67 while the target is only 1
        // away.
        float value = 0.0f, velocity = 100.0f;
        for (int frame = 0; frame < 120; ++frame) {
            value = mathf::smoothDamp(value, 1.0f, velocity, 0.3f, mathf::Infinity, dt);
            ASSERT_LE(value, 1.0f) << "frame " << frame;
        }
        EXPECT_EQ(value, 1.0f);
        // Speed left over after arrival would carry the next call past the target.
        EXPECT_EQ(velocity, 0.0f);
    }
}

TEST(Mathf, SmoothDampCapsSpeed) {
    float value = 0.0f, velocity = 0.0f;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float next = mathf::smoothDamp(value, 1000.0f, velocity, 0.2f, 5.0f, dt);
        // The cap allows 5 / 60, about 0.083 per frame; the extra one percent absorbs float
        // rounding.
        EXPECT_LE(next - value, 5.0f * dt * 1.01f) << "frame " << frame;
        value = next;
    }
}

TEST(Mathf, SmoothDampAtRestWithZeroDeltaTimeStaysFinite) {
    float velocity = 0.0f;
    // With no distance and no time, a velocity found by dividing by the delta time would be 0 / 0,
    // which is NaN.
    EXPECT_EQ(mathf::smoothDamp(3.0f, 3.0f, velocity, 0.3f, mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    const struct {
        // The difference is brought into a half turn either way: 350 - 10 = 340 becomes -20, and
        // 90 - 1080 = -990 becomes 90 after adding three turns. Exactly half a turn stays +180.
        float current, target, delta;
    } cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
        {1080.0f, 90.0f, 90.0f}, {-90.0f, 90.0f, 180.0f}, {45.0f, 45.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(mathf::deltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;

    // Halfway along the 20 degree step from 350 is 360, which repeat brings back to 0.
    EXPECT_NEAR(mathf::repeat(mathf::lerpAngle(350.0f, 10.0f, 0.5f), 360.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(mathf::lerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);  // t clamps to 1
    EXPECT_NEAR(mathf::moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The target is within reach, so it is returned as given, 10 and not the equivalent 370.
    EXPECT_NEAR(mathf::moveTowardsAngle(350.0f, 10.0f, 90.0f), 10.0f, 1e-4f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_NEAR(mathf::repeat(7.0f, 3.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(mathf::repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(mathf::pingPong(1.0f, 2.0f), 1.0f, 1e-6f);
    // The value climbs to 2 and then falls, so 3 is one past the peak and gives 1, and 4 is back
    // at 0.
    EXPECT_NEAR(mathf::pingPong(3.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(mathf::pingPong(4.0f, 2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(mathf::pingPong(-1.0f, 2.0f), 1.0f, 1e-6f);
}

TEST(Mathf, InterpolationClampsWhereNamedSo) {
    EXPECT_EQ(mathf::lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(mathf::lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(mathf::lerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(mathf::inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(mathf::inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_EQ(mathf::inverseLerp(2.0f, 2.0f, 2.0f), 0.0f);  // empty range, not NaN
    EXPECT_EQ(mathf::smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(mathf::smoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(mathf::moveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(mathf::moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // Zero counts as positive, so the result is 1 or -1 for both of the inputs checked here, with
    // no zero in between.
    EXPECT_EQ(mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(mathf::sign(-2.0f), -1.0f);
}

TEST(Mathf, PowersOfTwo) {
    const struct {
        // next is the smallest power of two not below the input, and closest takes the lower one
        // on a tie: 3 lies midway between 2 and 4 and gives 2, 6 gives 4, but 7 gives 8. Inputs of
        // zero or less give 0. As 2^31 does not fit in an int, closest stays at 1 << 30 for
        // INT_MAX.
        int in, next, closest;
        bool isPow2;
    } cases[] = {
        {-4, 0, 0, false},
        {0, 0, 0, false},
        {1, 1, 1, true},
        {3, 4, 2, false},
        {4, 4, 4, true},
        {5, 8, 4, false},
        {6, 8, 4, false},
        {7, 8, 8, false},
        {1 << 30, 1 << 30, 1 << 30, true},
        {(1 << 30) + 1, 0, 1 << 30, false},  // no int power of two at or above it
        {INT_MAX, 0, 1 << 30, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mathf::nextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(mathf::closestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(mathf::isPowerOfTwo(c.in), c.isPow2) << c.in;
    }
}

TEST(Mathf, GammaCurvesInvertEachOther) {
    EXPECT_EQ(mathf::gammaToLinear(0.0f), 0.0f);
    EXPECT_NEAR(mathf::gammaToLinear(1.0f), 1.0f, 1e-6f);
    // This matches the sRGB curve: ((0.5 + 0.055) / 1.055) ^ 2.4 is about 0.21404.
    EXPECT_NEAR(mathf::gammaToLinear(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(mathf::linearToGamma(0.214041f), 0.5f, 1e-5f);
    // The step is 1/32, which a float holds exactly, so the loop does reach 1.0.
    for (float v = 0.0f; v <= 1.0f; v += 0.03125f)
        EXPECT_NEAR(mathf::linearToGamma(mathf::gammaToLinear(v)), v, 1e-5f);
}

TEST(Mathf, PerlinNoiseMatchesTheReferenceAlgorithm) {
    // From an independent double-precision transcription of the reference improved noise at z = 0.
    const struct {
        // Negative inputs check that cells are found by floor: -2.25 belongs to the cell from -3
        // to -2, where truncation would pick -2.
        float x, y, expected;
    } cases[] = {
        {0.5f, 0.5f, 0.375f},           {3.7f, 1.2f, 0.6926128f}, {-2.25f, 7.8f, 0.5947021f},
        {123.456f, -78.9f, 0.5450132f}, {0.1f, 0.9f, 0.496148f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(mathf::perlinNoise(c.x, c.y), c.expected, 2e-4f) << c.x << ", " << c.y;
}

TEST(Mathf, PerlinNoiseIsHalfOnTheLatticeAndSmoothBetween) {
    // Gradient noise is zero at whole coordinates, and 0.5 is where that zero lands once the
    // result is shifted into 0..1.
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j)
            EXPECT_EQ(mathf::perlinNoise(float(i), float(j)), 0.5f);

    // Both start at the opposite end of the range, so the first sample replaces them.
    float lo = 1.0f, hi = 0.0f;
    // Steps of 0.173 and 0.191 do not divide a cell evenly, so the samples fall at varied places
    // within the cells.
    for (float x = -8.0f; x < 8.0f; x += 0.173f)
        for (float y = -8.0f; y < 8.0f; y += 0.191f) {
            const float n = mathf::perlinNoise(x, y);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            EXPECT_NEAR(mathf::perlinNoise(x + 0.001f, y), n, 0.01f) << "jump at " << x << ", " << y;
        }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.5f) << "noise should vary across the field";
    // Far coordinates and non-finite ones stay defined.
    EXPECT_TRUE(std::isfinite(mathf::perlinNoise(1e20f, -3e30f)));
    // A NaN coordinate has no cell to look up, and the expected answer is the same middle value as
    // on the lattice.
    EXPECT_EQ(mathf::perlinNoise(kNaN, 0.0f), 0.5f);
}

}  // namespace
}  // namespace engine
