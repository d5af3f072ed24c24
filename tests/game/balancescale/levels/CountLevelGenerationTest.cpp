/*
 * Tests the count-level generation functions without a scene: level parameters from the index,
 * drawing values that split evenly, and jumbling them into a start with its moves. Random sources
 * are seeded locally, so each draw is repeatable. Where a result alone does not show how it was
 * reached, the tests count log messages to see the retries and perturbations.
 */
#include "game/balancescale/levels/CountLevelGeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/log/log.h"
#include "game/balancescale/BalanceScaleTemplates.h"

namespace {

using BalanceScale::CountLevelGeneration;
using BalanceScale::CountScaleSolution;

// An empty list sums to 0, so two empty plates would pass as balanced; the solution test also
// requires a positive sum.
int sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

TEST(CountLevelGenerationTest, TheWeightCountGrowsWithTheLogarithmOfTheLevel) {
    struct Range {
        int first, last, weightCount;
    };
    // Each range ends where 4 + ln n passes a whole number, as the count is rounded up: ln 7 =
    // 1.95 gives 6, ln 8 = 2.08 gives 7. Both ends of every range are checked, which catches
    // rounding to nearest.
    for (const Range& r : {Range{1, 1, 4}, Range{2, 2, 5}, Range{3, 7, 6}, Range{8, 20, 7}, Range{21, 54, 8},
                           Range{55, 148, 9}, Range{149, 403, 10}, Range{404, 404, 11}})
        for (int n = r.first; n <= r.last; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(CountLevelGeneration::weightCountForLevel(n), r.weightCount);
            EXPECT_EQ(CountLevelGeneration::parametersForLevel(n, 5, 10, 6).weightCount, r.weightCount);
        }
}

TEST(CountLevelGenerationTest, AKindJoinsEveryFewLevelsAndTheSpareBoxFromItsLevel) {
    struct Case {
        int level, kinds;
        bool spare;
    };
    // The kinds are 3 + level / 5 in whole numbers, capped at the 6 available: level 9 gives 4,
    // level 10 gives 5, level 100 would give 23 and stays at 6. The spare place starts exactly at
    // level 10.
    for (const Case& c : {Case{1, 3, false}, Case{4, 3, false}, Case{5, 4, false}, Case{9, 4, false},
                          Case{10, 5, true}, Case{15, 6, true}, Case{100, 6, true}}) {
        SCOPED_TRACE(c.level);
        const BalanceScale::CountLevelParameters p =
            CountLevelGeneration::parametersForLevel(c.level, 5, 10, 6);
        EXPECT_EQ(p.kindCount, c.kinds);
        EXPECT_EQ(p.allowPhantomSpace, c.spare);
    }
}

TEST(CountLevelGenerationTest, WithoutAnIntroductionIntervalNoKindsAreAdded) {
    // Zero cannot be used as a divisor, and a negative interval would take kinds away as levels
    // rise, so both mean the starting three, or fewer if the list is shorter.
    for (int every : {0, -3})
        for (int level : {1, 12, 300}) {
            EXPECT_EQ(CountLevelGeneration::parametersForLevel(level, every, 10, 6).kindCount, 3);
            EXPECT_EQ(CountLevelGeneration::parametersForLevel(level, every, 10, 2).kindCount, 2)
                << "never more kinds than there are";
        }
}

TEST(CountLevelGenerationTest, BalancedWeightsSplitIntoTwoEqualHalves) {
    const auto kinds = BalanceScale::BalanceScaleTemplates::defaultWeightKinds();
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random random{seed};
        engine::LogCapture log;
        const auto values = CountLevelGeneration::generateBalancedWeights(kinds, 7, &random);
        // A draw may end without a split, which is a valid result as long as it is logged; callers
        // must handle the empty value.
        if (!values) {
            EXPECT_TRUE(log.contains("Couldn't find balance"));
            continue;
        }
        EXPECT_GE(values->size(), 7u);
        // Beyond the seven values asked for, there is room for one extra per further try.
        EXPECT_LE(values->size(), 7u + CountLevelGeneration::kBalanceTries - 1);
        // An odd total cannot be divided into two equal integer halves.
        EXPECT_EQ(sum(*values) % 2, 0);
        EXPECT_TRUE(log.contains("Found left: "));
        for (int v : *values)
            EXPECT_TRUE(
                std::any_of(kinds.begin(), kinds.end(), [v](const auto& k) { return k.weight == v; }));
    }
}

TEST(CountLevelGenerationTest, NoKindsOrNoWeightsGiveNothing) {
    engine::Random random{3};
    EXPECT_FALSE(CountLevelGeneration::generateBalancedWeights({}, 5, &random));
    EXPECT_FALSE(CountLevelGeneration::generateBalancedWeights(
        BalanceScale::BalanceScaleTemplates::defaultWeightKinds(), 0, &random));
}

TEST(CountLevelGenerationTest, OnlyUnsplittableKindsFailAfterTheRetries) {
    // A kind that no draw can split (a negative value): the first attempt and five retries fail.
    std::vector<BalanceScale::CountWeightConfig> kinds{{BalanceScale::WeightSize::Small, 0, {}, {}}};
    kinds[0].weight = -1;
    engine::Random random{5};
    engine::LogCapture log;
    EXPECT_FALSE(CountLevelGeneration::generateLevel(kinds, 1, false, &random, 5));
    // The last argument is the number of retries, not of attempts, so five retries go with six
    // failures.
    EXPECT_EQ(log.count("Retry generation of balanced weights"), 5u);
    EXPECT_EQ(log.count("Couldn't find balance"), 6u);
}

// Every generated level of the shipped parameters: its start turns into the balanced target by the
// moves, both plates of the target weigh the same, at most one value stands aside, it takes more than
// three moves unless the ten perturbations were used up, and a seed makes the same level again.
TEST(CountLevelGenerationTest, GeneratedLevelsAreSolvableAndNotTooShort) {
    auto kinds = BalanceScale::BalanceScaleTemplates::defaultWeightKinds();
    // Level 403 is the last with ten weights, so the loop covers each count from 4 to 10, every
    // number of kinds, and levels with and without the spare place.
    for (int n = 1; n <= 403; ++n) {
        SCOPED_TRACE(n);
        const BalanceScale::CountLevelParameters p =
            CountLevelGeneration::parametersForLevel(n, 5, 10, int(kinds.size()));
        // Kinds are introduced in list order, so a level may use the first kindCount entries and
        // no others.
        std::vector<BalanceScale::CountWeightConfig> allowed(kinds.begin(), kinds.begin() + p.kindCount);
        engine::Random random{uint64_t(n + 7919)};
        engine::LogCapture log;
        std::optional<CountScaleSolution> solution =
            CountLevelGeneration::generateLevel(allowed, p.weightCount, p.allowPhantomSpace, &random, 5);
        ASSERT_TRUE(solution);
        const CountScaleSolution::State& b = solution->balanced;
        EXPECT_EQ(sum(b.left), sum(b.right));
        EXPECT_GT(sum(b.left), 0);
        EXPECT_LE(b.side.size(), 1u);
        // Validated on a copy, so the solution compared with the repeat below is exactly as it was
        // generated.
        CountScaleSolution copy = *solution;
        EXPECT_TRUE(copy.validate());
        const size_t perturbations = log.count("Number of moves is very low!");
        EXPECT_LE(perturbations, size_t(CountLevelGeneration::kMaxPerturbations));
        // Reaching the limit means that no longer start was found, and a short solution is then
        // accepted.
        if (perturbations < size_t(CountLevelGeneration::kMaxPerturbations)) {
            EXPECT_GT(solution->moves.size(), 3u);
        }
        const size_t values = b.left.size() + b.right.size() + b.side.size();
        // The spare place brings one more value: level 10 asks for 7 weights and must have at
        // least 8. The count can be higher, since balancing may add values.
        EXPECT_GE(values, size_t(p.weightCount) + (p.allowPhantomSpace ? 1 : 0));

        // A new source with the same seed, because the first one has moved on and would draw
        // different values.
        engine::Random again{uint64_t(n + 7919)};
        engine::LogCapture quiet;
        std::optional<CountScaleSolution> repeat =
            CountLevelGeneration::generateLevel(allowed, p.weightCount, p.allowPhantomSpace, &again, 5);
        ASSERT_TRUE(repeat);
        EXPECT_EQ(repeat->jumbled.left, solution->jumbled.left);
        EXPECT_EQ(repeat->jumbled.right, solution->jumbled.right);
        EXPECT_EQ(repeat->jumbled.side, solution->jumbled.side);
        EXPECT_EQ(repeat->moves, solution->moves);
    }
}

TEST(CountLevelGenerationTest, AShortStartIsReplacedByTheLongestPerturbation) {
    // Two equal values: whatever the scatter, the start is at most a move or two away.
    engine::Random random{11};
    engine::LogCapture log;
    std::optional<CountScaleSolution> solution = CountLevelGeneration::jumbleBalancedWeights({3, 3}, &random);
    ASSERT_TRUE(solution);
    // No perturbation of two equal values gets past three moves, so all the tries are used, and
    // the jumble still returns a solution instead of failing.
    EXPECT_EQ(log.count("Number of moves is very low!"), size_t(CountLevelGeneration::kMaxPerturbations));
    EXPECT_LE(solution->moves.size(), 3u);
}

}  // namespace
