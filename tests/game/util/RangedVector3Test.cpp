/*
 * Checks a vector of three independent ranges: values picked by a ratio, random values,
 * membership, and reading from JSON.
 */
#include <nlohmann/json.hpp>

#include "game/util/RangedVector3.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

const RangedVector3 kRange{{-1, 2}, {0, 4}, {3, 3}};

TEST(RangedVector3Test, ValuesPerAxis) {
    // The maximum is scaled and added to the minimum, so this is no interpolation: z gives 3 + 3 x
    // 0.5 = 4.5, above its maximum of 3.
    EXPECT_EQ(kRange.getValue(0.5f), Vector3(0, 2, 4.5f));               // minimum + maximum * ratio
    EXPECT_EQ(kRange.getCenteredValue(-0.5f), Vector3(-0.5f, 0, 1.5f));  // |ratio| * minimum
    // A positive ratio scales the maximum: x gives 2 x 0.5 = 1.
    EXPECT_EQ(kRange.getCenteredValue(0.5f), Vector3(1, 2, 1.5f));
    EXPECT_EQ(kRange.getCenteredValue(0.0f), Vector3(0, 0, 0));
}

TEST(RangedVector3Test, RandomValuesStayInRange) {
    engine::Rand::initState(3);
    for (int k = 0; k < 100; ++k)
        EXPECT_TRUE(kRange.isInRange(kRange.randomValue()));
    // x and y fit, so z alone puts the vector out of range.
    EXPECT_FALSE(kRange.isInRange({0, 0, 3.1f}));
}

}  // namespace

TEST(RangedVector3Test, ReadsFromContentAxisByAxis) {
    RangedVector3 range;
    engine::codecFor<RangedVector3>().readPlain(
        &range, nlohmann::json{{"x", {{"minimum", -1}, {"maximum", 2}}}, {"z", {{"maximum", 5}}}});
    EXPECT_EQ(range.x.minimum, -1.f);
    EXPECT_EQ(range.x.maximum, 2.f);
    EXPECT_EQ(range.y.maximum, 0.f) << "an axis left out keeps its value";
    EXPECT_EQ(range.z.maximum, 5.f);
}
