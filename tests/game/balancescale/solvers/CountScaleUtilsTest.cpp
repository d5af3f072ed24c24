/*
 * Tests the list helpers behind the counting puzzle: subset search, list comparison, imbalance
 * ratio, lookups and the random jumble. The split search is held against findSubset, the plain
 * search, which defines the subset it must return. The jumble test instead repeats the random
 * draws on a copy of the generator, so it knows the deal before any weight moved. Both comparisons
 * depend on order, of list values in the first and of draws in the second.
 */
#include "game/balancescale/solvers/CountScaleUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using BalanceScale::CountScaleUtils;
using BalanceScale::CountWeightConfig;
using List = std::vector<int>;

// `halves` is nullopt where no equal split exists. The first half is compared without regard to
// order, the second in exact order.
struct SplitCase {
    List nums;
    std::optional<std::pair<List, List>> halves;
};

TEST(CountScaleUtilsTest, FindBalancedSubsetsTakesTheFirstSubsetInIncludeBeforeSkipOrder) {
    // With 5, 1, 4 the half is 5, and taking the leading 5 reaches it at once, so the answer is 5
    // against 1, 4 and not the reverse.
    const std::vector<SplitCase> cases = {
        {{3, 3, 2, 4}, {{{3, 3}, {2, 4}}}},
        {{1, 2}, std::nullopt},  // odd sum
        {{1, 3}, std::nullopt},  // no subset reaches 2
        {{2, 4, 3, 3}, {{{2, 4}, {3, 3}}}},
        {{5, 1, 4}, {{{5}, {1, 4}}}},
        {{}, {{{}, {}}}},
    };
    for (const SplitCase& c : cases) {
        const auto found = CountScaleUtils::findBalancedSubsets(c.nums);
        ASSERT_EQ(found.has_value(), c.halves.has_value()) << ::testing::PrintToString(c.nums);
        if (!found) continue;
        EXPECT_TRUE(CountScaleUtils::areListsEqualIgnoringOrder(found->first, c.halves->first))
            << ::testing::PrintToString(c.nums);
        EXPECT_EQ(found->second, c.halves->second) << "the rest keeps its order";
    }
    // The loop ignores order in the first half, so the order is pinned here: 2, 4 and not 4, 2.
    EXPECT_EQ(CountScaleUtils::findBalancedSubsets({2, 4, 3, 3})->first, (List{2, 4}))
        << "values are taken in list order";
}

TEST(CountScaleUtilsTest, ASplitSearchOfManyValuesEndsWhateverTheContent) {
    // 59 twos and a four: an even sum whose half is odd, so no subset exists; trying every subset of
    // sixty values would never end.
    List many(59, 2);
    // The sum becomes 59 * 2 + 4 = 122 and the half 61, which no sum of even values can reach.
    many.push_back(4);
    EXPECT_FALSE(CountScaleUtils::findBalancedSubsets(many));
    // The same first subset as the plain search, on a list both can finish.
    const List nums{7, 3, 5, 1, 4, 2, 6};
    List current;
    // The sum is 28 and the target 14. 7 and 3 are taken, 5 overshoots, and keeping 1 leaves 3 to
    // find among 4, 2, 6, which fails; so 1 is dropped and 4 completes 7, 3, 4.
    const auto plain = CountScaleUtils::findSubset(nums, 0, 14, current);
    const auto split = CountScaleUtils::findBalancedSubsets(nums);
    ASSERT_TRUE(plain && split);
    EXPECT_EQ(split->first, *plain);
    engine::Random random(3);
    for (int round = 0; round < 500; ++round) {
        List values;
        for (int i = random.next(15); i > 0; --i)
            values.push_back(1 + random.next(9));
        const int total = std::accumulate(values.begin(), values.end(), 0);
        // Odd totals must be skipped, as total / 2 rounds down: for 1, 2 the plain search would
        // look for 1 and find it, while the split search rightly reports none.
        if (total % 2) continue;
        List working;
        const auto expected = CountScaleUtils::findSubset(values, 0, total / 2, working);
        const auto found = CountScaleUtils::findBalancedSubsets(values);
        ASSERT_EQ(found.has_value(), expected.has_value()) << ::testing::PrintToString(values);
        if (found) {
            EXPECT_EQ(found->first, *expected) << ::testing::PrintToString(values);
        }
    }
}

// The working list is a prefix the search extends and then restores. What it held before goes into
// the result but does not count towards the target: 2 + 3 makes 5, and the 9 is just carried
// along.
TEST(CountScaleUtilsTest, FindSubsetLeavesItsWorkingListAsItWas) {
    List current{9};
    const auto found = CountScaleUtils::findSubset({1, 2, 3}, 0, 5, current);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (List{9, 2, 3}));
    EXPECT_EQ(current, (List{9}));
    // Failing searches must restore the list too; here 1 + 2 falls short of 4, and a negative
    // target cannot be met.
    EXPECT_FALSE(CountScaleUtils::findSubset({1, 2}, 0, 4, current));
    EXPECT_FALSE(CountScaleUtils::findSubset({1, 2}, 0, -1, current));
}

TEST(CountScaleUtilsTest, DiscrepanciesCountWhatMustLeaveAndArrive) {
    List out, in;
    // Duplicates count one by one: a 1 and one of the two 2s must leave and a 3 must arrive, which
    // makes 3. Either output pointer may be null.
    EXPECT_EQ(CountScaleUtils::getDiscrepancies({1, 2, 2}, {2, 3}, &out, &in), 3);
    EXPECT_EQ(in, (List{3}));
    EXPECT_EQ(out, (List{1, 2}));
    EXPECT_EQ(CountScaleUtils::getDiscrepancies({4, 4}, {4, 4}, nullptr, nullptr), 0);
    EXPECT_EQ(CountScaleUtils::getDiscrepancies({}, {5, 5}, nullptr, &in), 2);
    EXPECT_EQ(in, (List{3, 5, 5})) << "appended to what the list held";
}

TEST(CountScaleUtilsTest, ImbalanceRatioIsLighterOverHeavierAndNotANumberForNothing) {
    EXPECT_FLOAT_EQ(CountScaleUtils::getImbalanceRatio({10}, {15, 25}), 0.25f);
    EXPECT_FLOAT_EQ(CountScaleUtils::getImbalanceRatio({40}, {4, 6}), 0.25f);
    EXPECT_FLOAT_EQ(CountScaleUtils::getImbalanceRatio({3}, {}), 0.f);
    // Zero over zero gives NaN, which compares unequal even to itself, hence isnan and not an
    // equality check.
    EXPECT_TRUE(std::isnan(CountScaleUtils::getImbalanceRatio({}, {})));
}

TEST(CountScaleUtilsTest, ListEqualityIgnoresOrderButNotCounts) {
    EXPECT_TRUE(CountScaleUtils::areListsEqualIgnoringOrder(List{1, 2, 2}, List{2, 1, 2}));
    EXPECT_FALSE(CountScaleUtils::areListsEqualIgnoringOrder(List{1, 2}, List{1, 2, 2}));
    // Same length and same distinct values, so neither a size check nor a set comparison would
    // tell these apart.
    EXPECT_FALSE(CountScaleUtils::areListsEqualIgnoringOrder(List{1, 1, 2}, List{1, 2, 2}));
    const List some{1};
    EXPECT_FALSE(CountScaleUtils::areListsEqualIgnoringOrder(&some, nullptr));
}

TEST(CountScaleUtilsTest, AssertContainsAndWeightConfigLookUp) {
    EXPECT_TRUE(CountScaleUtils::assertContains({1, 2}, 2, "unused"));
    EXPECT_FALSE(CountScaleUtils::assertContains({1, 2}, 3, "missing three"));
    std::vector<CountWeightConfig> configs(3);
    configs[0].weight = 2;
    configs[1].weight = 5;
    configs[2].weight = 5;
    // Two configs weigh 5 and the first wins. The result points into the vector, so it is valid
    // only while the vector keeps its storage.
    EXPECT_EQ(CountScaleUtils::getWeightConfig(configs, 5), &configs[1]);
    EXPECT_EQ(CountScaleUtils::getWeightConfig(configs, 7), nullptr);
}

TEST(CountScaleUtilsTest, JumbledWeightsKeepEveryValueOffTheSideAndOnlyEverUnbalanceTheDeal) {
    engine::Random random(7);
    for (int round = 0; round < 300; ++round) {
        List nums;
        const int count = 2 + random.next(10);
        for (int i = 0; i < count; ++i)
            nums.push_back(1 + random.next(9));
        // The same draws give the deal and the source list before anything moved.
        engine::Random replay = random;
        // Mirrors the draws jumbleWeights is expected to make: one per value for its plate, then
        // one for the source list. Changing the number or order of draws there breaks this replay.
        List left, right;
        for (int v : nums)
            (replay.next(0, 2) == 0 ? left : right).push_back(v);
        const bool fromLeft = replay.next(0, 2) == 0;
        // At least two positive values were dealt, so one sum is above zero and the ratio is never
        // NaN here.
        const float dealt = CountScaleUtils::getImbalanceRatio(left, right);
        const int sourceSum =
            std::accumulate((fromLeft ? left : right).begin(), (fromLeft ? left : right).end(), 0);
        const int targetSum =
            std::accumulate((fromLeft ? right : left).begin(), (fromLeft ? right : left).end(), 0);

        const CountScaleUtils::Jumbled j = CountScaleUtils::jumbleWeights(nums, 0.25f, &random);
        EXPECT_TRUE(j.side.empty());
        List all = j.left;
        all.insert(all.end(), j.right.begin(), j.right.end());
        EXPECT_TRUE(CountScaleUtils::areListsEqualIgnoringOrder(all, nums));
        const float ratio = CountScaleUtils::getImbalanceRatio(j.left, j.right);
        EXPECT_LE(ratio, dealt) << "a move that balances more is taken back";
        // Taking from the lighter list always unbalances, until a quarter is reached or it runs dry.
        if (sourceSum < targetSum) {
            // With 3, 3 against 8, moving one 3 gives 3 / 11, still above a quarter, and moving
            // the other gives 0. A source that starts heavier can balance on its way, so no bound
            // is asserted for it.
            EXPECT_LE(ratio, 0.25f) << "round " << round;
        }
    }
    const CountScaleUtils::Jumbled none = CountScaleUtils::jumbleWeights({}, 0.25f, &random);
    EXPECT_TRUE(none.left.empty() && none.right.empty() && none.side.empty()) << "nothing moves on NaN";
}

// Equal seeds must give the same lists in the same order, not just the same values.
TEST(CountScaleUtilsTest, JumbledWeightsFollowTheSeed) {
    engine::Random a(99), b(99);
    const List nums{1, 2, 3, 4, 5, 6};
    const auto x = CountScaleUtils::jumbleWeights(nums, 0.25f, &a);
    const auto y = CountScaleUtils::jumbleWeights(nums, 0.25f, &b);
    EXPECT_EQ(x.left, y.left);
    EXPECT_EQ(x.right, y.right);
}

}  // namespace
