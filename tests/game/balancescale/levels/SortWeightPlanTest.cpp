/*
 * Checks how a sort level is drawn, from the stack and colour counts through the layout of the
 * scales to the weights in each stack, and whether the hints can finish the result. Every step
 * takes its numbers from a seeded engine::Random, so the tests can repeat a draw exactly, and the
 * order of the draws is part of what they pin down. Plans are judged by adding up the plates as
 * they would stand once sorted. The last tests turn plans into positions and play them with
 * SortHintFollower.
 */
#include "game/balancescale/levels/SortWeightPlan.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/log/log.h"
#include "game/balancescale/levels/SortLevelDraw.h"
#include "game/balancescale/solvers/SortHintFollower.h"

namespace {

using BalanceScale::planSortWeights;
using BalanceScale::SortWeightPlan;
using Layout = std::vector<BalanceScale::SortScaleConfig::ScaleLayoutConfig>;

// Per scale, the sum of each plate once every colour sits on its assigned side.
std::vector<std::pair<int, int>> sortedSums(const SortWeightPlan& plan, size_t scales) {
    // One entry per scale, with the left sum first and the right sum second. The caller has to
    // pass the number of scales in the layout, as groupScale is used as an index here.
    std::vector<std::pair<int, int>> sums(scales);
    for (const auto& stack : plan.stacks)
        for (const auto& w : stack) {
            // The stack a weight lies in now plays no part; its colour group alone picks the sum.
            // Weights of 2 and 3 in a group assigned to the left of scale 0 add 5 to
            // sums[0].first.
            auto& side = sums[size_t(plan.groupScale[size_t(w.colorGroup)])];
            (plan.groupLeft[size_t(w.colorGroup)] ? side.first : side.second) += w.value;
        }
    return sums;
}

TEST(SortWeightPlanTest, SixStacksSixColoursFillEveryStackAndBalanceOnceSorted) {
    // One lucky draw could balance by chance, so thirty seeds are tried, and the trace names the
    // one that fails.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        const SortWeightPlan plan = planSortWeights({{3, 3}}, 6, 4, {2, 4}, random);
        ASSERT_TRUE(plan.ok);
        ASSERT_EQ(plan.stacks.size(), 6u);
        std::map<int, int> perColor;
        for (const auto& stack : plan.stacks) {
            // Six colours of four weights make 24, exactly the room in six stacks of four, so no
            // stack can have a gap.
            EXPECT_EQ(stack.size(), 4u);
            for (const auto& w : stack)
                ++perColor[w.colorGroup];
        }
        ASSERT_EQ(perColor.size(), 6u);
        for (const auto& [color, count] : perColor)
            EXPECT_EQ(count, 4) << "colour " << color;
        const auto sums = sortedSums(plan, 1);
        EXPECT_EQ(sums[0].first, sums[0].second);
    }
}

TEST(SortWeightPlanTest, FiveStacksFourColoursGiveSixteenWeightsAndLightValuesOfTwoOrMore) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        const SortWeightPlan plan = planSortWeights({{3, 2}}, 4, 4, {2, 4}, random);
        ASSERT_TRUE(plan.ok);
        size_t total = 0;
        for (const auto& stack : plan.stacks) {
            // Sixteen weights are spread over five stacks with room for twenty, so a stack may be
            // short here but never above four.
            EXPECT_LE(stack.size(), 4u);
            total += stack.size();
            for (const auto& w : stack)
                EXPECT_GE(w.value, 2);
        }
        EXPECT_EQ(total, 16u);
        const auto sums = sortedSums(plan, 1);
        EXPECT_EQ(sums[0].first, sums[0].second);
    }
}

TEST(SortWeightPlanTest, TwoScalesBalanceEach) {
    engine::Random random(7);
    const SortWeightPlan plan = planSortWeights({{2, 2}, {3, 2}}, 8, 4, {2, 4}, random);
    ASSERT_TRUE(plan.ok);
    // Each scale has to balance by itself; equal totals over both scales together would not be
    // enough.
    for (const auto& [left, right] : sortedSums(plan, 2))
        EXPECT_EQ(left, right);
}

TEST(SortWeightPlanTest, SameSeedSamePlan) {
    auto run = [] {
        // Each run makes its own generator, since a shared one would have moved on before the
        // second plan. The flat list keeps the order of the weights but not where one stack ends
        // and the next begins.
        engine::Random random(11);
        const SortWeightPlan plan = planSortWeights({{3, 3}}, 5, 5, {2, 4}, random);
        std::vector<std::pair<int, int>> flat;
        for (const auto& stack : plan.stacks)
            for (const auto& w : stack)
                flat.emplace_back(w.colorGroup, w.value);
        return flat;
    };
    EXPECT_EQ(run(), run());
}

TEST(SortWeightPlanTest, UnmetPreconditionsLogAndLeaveTheStacksEmpty) {
    struct Case {
        const char* name;
        Layout layout;
        int colors;
    };
    // A scale needs a group for each side, so one scale takes at least two groups and two scales
    // at least four. In the middle case five groups meet only four stacks.
    const Case cases[] = {
        {"one group for a scale", {{2, 2}}, 1},
        {"more groups than stacks", {{2, 2}}, 5},
        {"three groups for two scales", {{2, 2}, {1, 1}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by the case before cannot satisfy the
        // check.
        engine::LogCapture capture;
        engine::Random random(3);
        const SortWeightPlan plan = planSortWeights(c.layout, c.colors, 4, {2, 4}, random);
        EXPECT_FALSE(plan.ok);
        for (const auto& stack : plan.stacks)
            EXPECT_TRUE(stack.empty());
        EXPECT_TRUE(capture.contains("ERROR! Couldn't generate level"));
    }
}

TEST(SortLevelDrawTest, ALevelIndexReproducesItsCountsAndLayout) {
    for (uint64_t n : {6u, 11u, 50u}) {
        SCOPED_TRACE(n);
        engine::Random a(n), b(n);
        const auto countsA = BalanceScale::drawSortLevelCounts(a);
        const auto countsB = BalanceScale::drawSortLevelCounts(b);
        EXPECT_EQ(countsA.weightStackCount, countsB.weightStackCount);
        EXPECT_EQ(countsA.colorCount, countsB.colorCount);
        EXPECT_EQ(countsA.weightCountPerStack, countsB.weightCountPerStack);
        EXPECT_GE(countsA.weightStackCount, 4);
        EXPECT_LE(countsA.weightStackCount, 6);
        EXPECT_TRUE(countsA.colorCount == countsA.weightStackCount ||
                    countsA.colorCount == countsA.weightStackCount - 1);
        // The layout is drawn from the generators the counts have already advanced, so it matches
        // only if both made the same draws before.
        const Layout layoutA = BalanceScale::sortScaleLayout(countsA.weightStackCount, a);
        const Layout layoutB = BalanceScale::sortScaleLayout(countsB.weightStackCount, b);
        ASSERT_EQ(layoutA.size(), layoutB.size());
        for (size_t i = 0; i < layoutA.size(); ++i) {
            EXPECT_EQ(layoutA[i].left, layoutB[i].left);
            EXPECT_EQ(layoutA[i].right, layoutB[i].right);
        }
    }
}

TEST(SortLevelDrawTest, EveryLayoutPlacesExactlyTheStacksAskedFor) {
    // Two is the smallest number that fits, as a scale has at least one stack on each side. With
    // at most three a side a scale holds six, so 20 stacks need four scales or more.
    for (int stacks = 2; stacks <= 20; ++stacks)
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            engine::Random random(seed);
            int placed = 0;
            for (const auto& scale : BalanceScale::sortScaleLayout(stacks, random)) {
                EXPECT_GE(scale.left, 1);
                EXPECT_LE(scale.left, 3);
                EXPECT_GE(scale.right, 1);
                EXPECT_LE(scale.right, 3);
                placed += scale.left + scale.right;
            }
            EXPECT_EQ(placed, stacks) << stacks << " stacks, seed " << seed;
        }
}

TEST(SortLevelDrawTest, OpenTailLayouts) {
    // Seeds whose first coin shows tails give the two-scale forms for 10 and 11 stacks.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // The coin has a generator of its own with the same seed, so looking at the first draw
        // does not use it up for the layouts. This works because that draw is also the first one
        // sortScaleLayout makes.
        engine::Random coin(seed);
        if (coin.next(0, 2) == 0) continue;
        engine::Random ten(seed), eleven(seed);
        const Layout a = BalanceScale::sortScaleLayout(10, ten);
        const Layout b = BalanceScale::sortScaleLayout(11, eleven);
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(b.size(), 2u);
        // Left and right are packed into one number: 32 is three left and two right. Two such
        // scales hold 10 stacks, while 33 and 32 hold 11.
        EXPECT_EQ(a[0].left * 10 + a[0].right, 32);
        EXPECT_EQ(a[1].left * 10 + a[1].right, 32);
        EXPECT_EQ(b[0].left * 10 + b[0].right, 33);
        EXPECT_EQ(b[1].left * 10 + b[1].right, 32);
        // The first seed with a tails coin settles it; reaching the end of the loop means there
        // was none.
        return;
    }
    FAIL() << "no seed with a tails coin";
}

}  // namespace

namespace {

using BalanceScale::SortHintFollower;

// A level's plan as the sort configurator draws it: counts, layout, then the weights.
struct DrawnLevel {
    BalanceScale::SortLevelCounts counts;
    Layout layout;
    SortWeightPlan plan;
};

DrawnLevel drawLevel(int index, int maxMoves = 60, int attempts = 12) {
    // One generator serves all three steps. Swapping them, or adding a draw in between, would give
    // another level for the same index.
    engine::Random random{uint64_t(index)};
    DrawnLevel level;
    level.counts = BalanceScale::drawSortLevelCounts(random);
    level.layout = BalanceScale::sortScaleLayout(level.counts.weightStackCount, random);
    level.plan = BalanceScale::planPlayableSortWeights(level.layout, level.counts.colorCount,
                                                       level.counts.weightCountPerStack, {2, 4}, random,
                                                       maxMoves, attempts);
    return level;
}

TEST(SortPlayablePlanTest, EveryGeneratedLevelCanBeFinishedByFollowingTheHints) {
    for (int index = 6; index <= 60; ++index) {
        SCOPED_TRACE(index);
        const DrawnLevel level = drawLevel(index);
        ASSERT_TRUE(level.plan.ok);
        // With as many colours as stacks, every place is taken and no weight could move without
        // the extra box. With one colour fewer, a stack's worth of room is already free.
        const bool spareBox = level.counts.weightStackCount <= level.counts.colorCount;
        const BalanceScale::SortScalePosition start =
            BalanceScale::sortPositionOf(level.plan, level.layout, spareBox);
        EXPECT_EQ(start.scales.front().phantomStackCount, spareBox ? 1 : 0);
        // A start that is already solved would make the finishing check below pass without a
        // single move.
        EXPECT_FALSE(SortHintFollower::isSolved(start));
        EXPECT_TRUE(SortHintFollower::finishes(start, 60));
    }
}

TEST(SortPlayablePlanTest, UnfinishablePlansAreDrawnAgainFromTheSameGeneratorUpToTheAttempts) {
    const int index = 9;
    engine::LogCapture capture;
    // No plan can be finished in 0 moves: every attempt is drawn, the last one is kept.
    const DrawnLevel level = drawLevel(index, 0, 3);
    EXPECT_TRUE(capture.contains("No sort level the hints can finish after 3 plans"));
    engine::Random random{uint64_t(index)};
    const BalanceScale::SortLevelCounts counts = BalanceScale::drawSortLevelCounts(random);
    const Layout layout = BalanceScale::sortScaleLayout(counts.weightStackCount, random);
    SortWeightPlan third;
    // The generator is not seeded again between attempts, so the third plan matches only if
    // testing a plan for playability takes no draws from it.
    for (int attempt = 0; attempt < 3; ++attempt)
        third = planSortWeights(layout, counts.colorCount, counts.weightCountPerStack, {2, 4}, random);
    ASSERT_EQ(level.plan.stacks.size(), third.stacks.size());
    for (size_t s = 0; s < third.stacks.size(); ++s) {
        ASSERT_EQ(level.plan.stacks[s].size(), third.stacks[s].size());
        for (size_t w = 0; w < third.stacks[s].size(); ++w) {
            EXPECT_EQ(level.plan.stacks[s][w].colorGroup, third.stacks[s][w].colorGroup);
            EXPECT_EQ(level.plan.stacks[s][w].value, third.stacks[s][w].value);
        }
    }
}

TEST(SortPlayablePlanTest, TheFollowerRefusesMovesTheRulesRefuse) {
    BalanceScale::SortScalePosition p;
    BalanceScale::SortScaleValues scale;
    // Each weight is a colour group and a value, listed from bottom to top, with red as 0 and blue
    // as 1. Moves number the stacks across the scale, left plate first: 0 and 1 are left, 2 and 3
    // right.
    scale.left = {{{0, 2}, {1, 2}}, {{0, 2}}};
    scale.right = {{{1, 3}}, {}};
    p.scales = {scale};
    BalanceScale::SortScalePosition moved = p;
    EXPECT_FALSE(SortHintFollower::play(moved, {0, 1})) << "a blue run onto a red top";
    EXPECT_FALSE(SortHintFollower::play(moved, {3, 0})) << "from an empty stack";
    EXPECT_FALSE(SortHintFollower::play(moved, {0, 9})) << "to no stack";
    // The blue 2 on top of stack 0 goes onto the blue 3, which is allowed because the colours
    // match.
    EXPECT_TRUE(SortHintFollower::play(moved, {0, 2}));
    EXPECT_EQ(moved.scales[0].right[0].size(), 2u);
    // Every colour now has a side of its own, but 2 + 2 against 3 + 2 does not balance, and a
    // solved position needs both.
    EXPECT_FALSE(SortHintFollower::isSolved(moved)) << "reds left 4, blues right 5";
}

}  // namespace
