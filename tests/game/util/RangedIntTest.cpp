/*
 * Checks an integer range that includes both of its bounds, for random draws as well as for
 * clamping and membership.
 */
#include "game/util/RangedInt.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RangedIntTest, RandomValueCoversBothBoundsAndNothingElse) {
    engine::Rand::initState(7);
    const RangedInt range(2, 4);
    std::set<int> seen;
    for (int k = 0; k < 300; ++k)
        seen.insert(range.randomValue());
    // With 300 draws over three values, a set lacking 4 would mean the upper bound is excluded.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(RangedIntTest, ClampAndRangeTest) {
    const RangedInt range(2, 4);
    EXPECT_EQ(range.clamp(9), 4.0f);
    EXPECT_EQ(range.clamp(-1), 2.0f);
    EXPECT_EQ(range.clamp(3), 3.0f);
    EXPECT_TRUE(range.isInRange(2));
    EXPECT_TRUE(range.isInRange(4));
    EXPECT_FALSE(range.isInRange(5));
}

}  // namespace
