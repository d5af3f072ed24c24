/*
 * Checks a closed float range: both ends belong to it, interpolation is clamped, and random values
 * come from the global Rand state, so reseeding repeats them.
 */
#include "engine/random/float_range.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace engine {
namespace {

TEST(FloatRange, ContainsBothEnds) {
    const FloatRange r{0.5f, 1.5f};
    EXPECT_TRUE(r.contains(0.5f));
    EXPECT_TRUE(r.contains(1.5f));
    EXPECT_TRUE(r.contains(1.0f));
    EXPECT_FALSE(r.contains(0.4999f));
    EXPECT_FALSE(r.contains(1.5001f));
}

TEST(FloatRange, InterpolatesAndCentres) {
    const FloatRange r{2.0f, 6.0f};
    EXPECT_EQ(r.interpolatedValue(0.0f), 2.0f);
    EXPECT_EQ(r.interpolatedValue(1.0f), 6.0f);
    // 2 + 0.25 * (6 - 2) = 3.
    EXPECT_EQ(r.interpolatedValue(0.25f), 3.0f);
    EXPECT_EQ(r.interpolatedValue(3.0f), 6.0f);  // clamped
    EXPECT_EQ(r.centreValue(), 4.0f);
    // The width of this range does not fit in a float, so a centre computed from hi - lo would be
    // infinite.
    EXPECT_EQ((FloatRange{-FLT_MAX, FLT_MAX}).centreValue(), 0.0f);  // no overflow
}

TEST(FloatRange, RandomValueStaysInsideAndFollowsTheGlobalSeed) {
    const FloatRange r{-1.0f, 3.0f};
    Rand::initState(11);
    const float first = r.randomValue();
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(r.contains(r.randomValue()));
    Rand::initState(11);
    EXPECT_EQ(r.randomValue(), first);
    // A range of no width gives its one value exactly, without rounding.
    EXPECT_EQ((FloatRange{0.7f, 0.7f}).randomValue(), 0.7f);
}

}  // namespace
}  // namespace engine
