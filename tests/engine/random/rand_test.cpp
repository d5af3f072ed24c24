/*
 * Tests the global random functions, which share one seeded state. The pure helpers unitFromBits
 * and rangeAt are checked on chosen inputs. The drawing functions are compared with a Random of
 * the same seed, held to their bounds, or judged by statistics over many draws; fixed seeds make
 * those results repeatable.
 */
#include "engine/random/rand.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/random/random.h"

namespace engine {
namespace {

// The upper 24 bits are divided by 2^24 - 1, not 2^24, which is what lets the result reach exactly
// 1.
TEST(Rand, UnitFromBitsReachesBothEnds) {
    const struct {
        uint32_t bits;
        float value;
    } cases[] = {
        {0u, 0.0f},
        {0xffu, 0.0f},  // the low 8 bits are dropped
        {0x100u, 1.0f / 16777215.0f},
        {0xffffff00u, 1.0f},
        {0xffffffffu, 1.0f},
        {0x80000000u, 8388608.0f / 16777215.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rand::unitFromBits(c.bits), c.value) << std::hex << c.bits;
    // The upper bits are 0xfffffe here, one step below the top, and must not round up to 1.
    EXPECT_LT(Rand::unitFromBits(0xfffffeffu), 1.0f);
}

TEST(Rand, RangeAtIsExactAtTheEndsAndNeverOutside) {
    // Includes a reversed range, one whose width overflows a float, an empty one, and two
    // neighbouring floats with nothing between them.
    const struct {
        float lo, hi;
    } ranges[] = {
        {0.1f, 0.3f},    {-1.0f, 1.0f}, {5.0f, 1.0f},      {-FLT_MAX, FLT_MAX},
        {1e-30f, 1e30f}, {0.1f, 0.1f},  {-7.3f, -7.2999f}, {16777216.0f, 16777218.0f},
    };
    for (const auto& r : ranges) {
        EXPECT_EQ(Rand::rangeAt(r.lo, r.hi, 0.0f), r.lo);
        EXPECT_EQ(Rand::rangeAt(r.lo, r.hi, 1.0f), r.hi);
        const float lo = std::min(r.lo, r.hi), hi = std::max(r.lo, r.hi);
        // Walks the 24 significant bits in about 3400 steps; the shift puts them above the 8 that
        // are dropped.
        for (uint32_t bits = 0; bits < 0x01000000u; bits += 0x1357u) {
            const float v = Rand::rangeAt(r.lo, r.hi, Rand::unitFromBits(bits << 8));
            ASSERT_GE(v, lo) << r.lo << ".." << r.hi;
            ASSERT_LE(v, hi) << r.lo << ".." << r.hi;
        }
    }
}

TEST(Rand, FollowsTheSeededAlgorithm) {
    Rand::initState(4242);
    // Both sides must use the same number of draws per call, or the later comparisons would fall
    // out of step.
    Random twin(4242);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Rand::value(), Rand::unitFromBits(twin.nextUInt()));
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Rand::range(-10, 10), twin.next(-10, 10));

    Rand::initState(1);
    const float first = Rand::range(0.0f, 100.0f);
    Rand::initState(1);
    EXPECT_EQ(Rand::range(0.0f, 100.0f), first);
}

TEST(Rand, RangesStayInside) {
    Rand::initState(9);
    for (int i = 0; i < 2000; ++i) {
        const float v = Rand::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = Rand::range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        // Integer ranges leave out their upper end, while float ranges include it.
        const int n = Rand::range(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 2);
    }
    EXPECT_EQ(Rand::range(3, 3), 3);
    // A reversed integer range gives its first argument.
    EXPECT_EQ(Rand::range(5, 2), 5);
    EXPECT_EQ(Rand::range(0, 1), 0);
    EXPECT_EQ(Rand::range(2.0f, 2.0f), 2.0f);
}

TEST(Rand, GeometricSamplesAreUniformAndInShape) {
    Rand::initState(77);
    const int draws = 20000;
    int innerDisc = 0, upperHalf = 0;
    Vector3 ballSum;
    for (int i = 0; i < draws; ++i) {
        const Vector2 c = Rand::insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        // A squared length below 0.25 means a radius below 0.5, which is a quarter of the area.
        // Drawing the radius uniformly would put half of the points there.
        innerDisc += c.sqrMagnitude() < 0.25f;
        const Vector3 b = Rand::insideUnitSphere();
        ASSERT_LE(b.sqrMagnitude(), 1.0f);
        ballSum += b;
        const Vector3 s = Rand::onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
        upperHalf += s.y > 0.0f;
        const Quaternion q = Rand::rotation();
        ASSERT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(double(innerDisc) / draws, 0.25, 0.015);  // area, not radius, is uniform
    EXPECT_NEAR(double(upperHalf) / draws, 0.5, 0.02);
    EXPECT_NEAR((ballSum / float(draws)).magnitude(), 0.0f, 0.02f);
}

TEST(Rand, ColorHsvHonoursItsBounds) {
    Rand::initState(3);
    EXPECT_EQ(Rand::colorHSV(0, 0, 1, 1, 1, 1), Color::red());
    for (int i = 0; i < 200; ++i) {
        const Color c = Rand::colorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.25f, 0.5f, 0.2f, 0.4f);
        // The largest component of an HSV colour equals its value, so the value bounds can be
        // checked on the RGB result, with a little room for rounding.
        ASSERT_LE(c.maxColorComponent(), 0.5f + 1e-6f);
        ASSERT_GE(c.maxColorComponent(), 0.25f - 1e-6f);
        ASSERT_GE(c.a, 0.2f);
        ASSERT_LE(c.a, 0.4f);
    }
    EXPECT_EQ(Rand::colorHSV().a, 1.0f);
}

}  // namespace
}  // namespace engine
