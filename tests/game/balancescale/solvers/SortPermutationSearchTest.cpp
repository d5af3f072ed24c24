#include "game/balancescale/solvers/SortPermutationSearch.h"

#include <gtest/gtest.h>

#include "game/balancescale/solvers/SortColorSearch.h"
#include "tests/game/balancescale/solvers/SortPositionBuilder.h"
#include "tests/game/balancescale/solvers/SortStateChecker.h"

namespace {

using balance_test::positionOf;
using balance_test::scaleOf;
using balance_test::SortChecker;
using BalanceScale::SortColorSearch;
using BalanceScale::SortMove;
using BalanceScale::SortPermutationSearch;
using BalanceScale::SortPreference;
using BalanceScale::SortScalePosition;

SortMove runToEnd(SortPermutationSearch& search) {
    while (!search.run(1001)) {
    }
    return search.result();
}

TEST(SortPermutationSearchTest, EightStacksMakeEveryPermutationOnceInENFactorialSteps) {
    // Eight stacks of distinct colours, 1 .. 8 on two scales.
    const SortScalePosition p =
        positionOf({scaleOf({"a1", "b2"}, {"c3", "d4"}), scaleOf({"e5", "f6"}, {"g7", "h8"})});
    SortPermutationSearch search(p, SortPreference::none());
    long frames = 0;
    while (!search.run(1001))
        ++frames;
    EXPECT_EQ(search.permutationsMade(), 40320);
    // Every node of the assignment tree: 1 + 8 + 8*7 + ... + 8!.
    EXPECT_EQ(search.stepsTaken(), 109601);
    EXPECT_EQ(frames, 109601 / 1001);
    EXPECT_GT(search.permutationsKept(), 0);
    EXPECT_LT(search.permutationsKept(), 40320) << "only balanced ones are kept";
}

TEST(SortPermutationSearchTest, ASortedUnbalancedLevelMovesAWholeStackIntoAnEmptyPosition) {
    // Left: red 2, blue 1; right: green 1 and an empty stack. Balanced: red alone against blue and green.
    SortScalePosition p = positionOf({scaleOf({"a2", "b1"}, {"c1", ""})});
    ASSERT_FALSE(SortColorSearch::run(p, SortPreference::none()).foundAny());
    int moves = 0;
    while (!SortChecker::isSolved(p) && moves < 4) {
        SortPermutationSearch search(p, SortPreference::none());
        const SortMove m = runToEnd(search);
        ASSERT_TRUE(m.valid()) << "after " << moves << " moves";
        EXPECT_TRUE(SortChecker::isLegal(p, m));
        const std::vector<BalanceScale::SortStackValues> before = p.flatStacks();
        EXPECT_TRUE(before[size_t(m.to)].empty()) << "into an empty position";
        p = SortChecker::play(p, m);
        EXPECT_TRUE(p.flatStacks()[size_t(m.from)].empty()) << "the whole stack goes";
        ++moves;
    }
    EXPECT_TRUE(SortChecker::isSolved(p));
}

TEST(SortPermutationSearchTest, SpareBoxStacksNeverCountInTheBalance) {
    // Left red 3 and an empty stack; right blue 3 and the spare box holding yellow 5. Without the spare
    // box every assignment weighs 11 in all, which no two halves share.
    const SortScalePosition withSpare = positionOf({scaleOf({"a3", ""}, {"b3", "e5"}, 1)});
    SortPermutationSearch counted(positionOf({scaleOf({"a3", ""}, {"b3", "e5"}, 0)}), SortPreference::none());
    runToEnd(counted);
    EXPECT_EQ(counted.permutationsKept(), 0);
    EXPECT_FALSE(counted.result().valid());
    SortPermutationSearch spare(withSpare, SortPreference::none());
    runToEnd(spare);
    EXPECT_GT(spare.permutationsKept(), 0);
}

TEST(SortPermutationSearchTest, APreferredStackOnlyMovesItself) {
    const SortScalePosition p = positionOf({scaleOf({"a2", "b1"}, {"c1", ""})});
    SortPermutationSearch any(p, SortPreference::none());
    const SortMove first = runToEnd(any);
    ASSERT_TRUE(first.valid());
    for (int stack = 0; stack < 4; ++stack) {
        SortPermutationSearch search(p, SortPreference::onStack(stack));
        const SortMove m = runToEnd(search);
        if (m.valid()) {
            EXPECT_EQ(m.from, stack);
            EXPECT_TRUE(SortChecker::isLegal(p, m));
        }
    }
    SortPermutationSearch preferred(p, SortPreference::onStack(first.from));
    EXPECT_EQ(runToEnd(preferred), first);
    SortPermutationSearch emptyStack(p, SortPreference::onStack(3));
    EXPECT_FALSE(runToEnd(emptyStack).valid()) << "an empty stack has nothing to move";
}

TEST(SortPermutationSearchTest, NoStacksIsOneBalancedLeafWithoutAMove) {
    SortPermutationSearch search(SortScalePosition{}, SortPreference::none());
    EXPECT_TRUE(search.run(1));
    EXPECT_EQ(search.permutationsMade(), 1);
    EXPECT_FALSE(search.result().valid());
}

}  // namespace
