/*
 * Checks how a keyframe curve turns a time into a value, from its factories and sorted key list to
 * its edge cases. Outside the keyed range the curve holds its nearest end value.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::testing {
namespace {

TEST(AnimationCurveTest, LinearCurveInterpolatesAndHoldsItsEnds) {
    const AnimationCurve c = AnimationCurve::linear(1, 10, 3, 20);
    struct Case {
        float time, value;
    } cases[] = {{0, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {3, 20}, {9, 20}};
    for (const Case& k : cases)
        EXPECT_NEAR(c.evaluate(k.time), k.value, 1e-5f) << "at " << k.time;
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
    // With flat ends, a cubic from 0 to 1 gives 0.028 at time 0.1 and 0.972 at 0.9.
    const AnimationCurve c = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(c.evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(c.evaluate(0.9f), 0.9f);  // slow end
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve c;
    c.addKey(2, 4);
    c.addKey(0, 0);
    // addKey returns the index where the key landed: 1, between the keys at 0 and 2.
    EXPECT_EQ(c.addKey(1, 1), 1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[2].time, 2);
    EXPECT_FLOAT_EQ(c.endTime(), 2);
}

TEST(AnimationCurveTest, EdgeCasesGiveFiniteValues) {
    EXPECT_EQ(AnimationCurve().evaluate(3), 0);  // no keys
    const AnimationCurve one({{1, 7, 0, 0}});
    EXPECT_EQ(one.evaluate(-1), 7);
    EXPECT_EQ(one.evaluate(5), 7);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.evaluate(0.5f), 1);  // infinite tangents hold the value until the next key
    EXPECT_EQ(step.evaluate(1), 5);
    // NaN time yields the first key's value; a NaN result would fail, since NaN equals nothing.
    EXPECT_EQ(AnimationCurve::linear(0, 1, 1, 2).evaluate(std::nanf("")), 1);
}

}  // namespace
}  // namespace engine::testing
