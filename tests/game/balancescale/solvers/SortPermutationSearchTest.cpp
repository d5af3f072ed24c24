/*
 * Tests the search that rearranges whole stacks until each scale balances, by assigning every
 * stack to a position and choosing a move from the balanced assignments. A search is built from a
 * position and a preference, then run with a step budget until it returns true; result and
 * counters are read after that. Fixed positions pin the step counts, the uncounted spare stacks
 * and the preference. Random positions are compared with referenceAnswer, which lists all
 * assignments and applies the choice rule directly.
 */
#include "game/balancescale/solvers/SortPermutationSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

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

// Repeats budgeted calls until one reports the end. The search is taken by reference so that the
// caller can read its counters afterwards. The returned move may be invalid, when nothing balanced
// offers one.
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
    // Counts just the calls that did not finish: 109 full slices take 109109 steps, and the last
    // 492 fall in the call that returns true.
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
    // Every stack has a single colour already, so the colour search has nothing to offer and the
    // remaining work is balancing.
    ASSERT_FALSE(SortColorSearch::run(p, SortPreference::none()).foundAny());
    int moves = 0;
    // Each round searches afresh from the position the last move produced. The limit of 4 ends the
    // loop if the moves went in circles, and the check after it would then fail.
    while (!SortChecker::isSolved(p) && moves < 4) {
        SortPermutationSearch search(p, SortPreference::none());
        const SortMove m = runToEnd(search);
        ASSERT_TRUE(m.valid()) << "after " << moves << " moves";
        EXPECT_TRUE(SortChecker::isLegal(p, m));
        // Taken before p is overwritten, because the target must be judged by what it held before
        // the move.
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
    // Same stacks with everything weighed: 3 + 3 + 5 = 11 is odd, so no assignment can be kept and
    // there is no move.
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
        // Some stacks have no move of their own, and an invalid result is accepted for them; what
        // must not happen is a move of another stack.
        if (m.valid()) {
            EXPECT_EQ(m.from, stack);
            EXPECT_TRUE(SortChecker::isLegal(p, m));
        }
    }
    // Preferring the stack that the free search chose must not change the answer.
    SortPermutationSearch preferred(p, SortPreference::onStack(first.from));
    EXPECT_EQ(runToEnd(preferred), first);
    SortPermutationSearch emptyStack(p, SortPreference::onStack(3));
    EXPECT_FALSE(runToEnd(emptyStack).valid()) << "an empty stack has nothing to move";
}

// The choice rule written out over the whole list: every assignment (stack k at position a[k]) in
// lexicographic order, the balanced ones kept, stably sorted by empty stacks left in place, walked for
// the first position that takes a non-empty stack from elsewhere into an empty one.
SortMove referenceAnswer(const SortScalePosition& p, SortPreference preference, long* balanced) {
    const std::vector<BalanceScale::SortStackValues> stacks = p.flatStacks();
    const int n = int(stacks.size());
    auto total = [&](int s) {
        int t = 0;
        for (const auto& w : stacks[size_t(s)])
            t += w.value;
        return t;
    };
    std::vector<int> a(static_cast<size_t>(n));
    // Starts from the sorted order, the first in lexicographic terms; from any other start
    // next_permutation would miss the assignments before it.
    std::iota(a.begin(), a.end(), 0);
    std::vector<std::pair<int, std::vector<int>>> kept;  // (in place, stack at each position)
    do {
        std::vector<int> at(static_cast<size_t>(n));
        // Inverts the assignment from stack-to-position to position-to-stack: a = 2, 0, 1 becomes
        // at = 1, 2, 0.
        for (int k = 0; k < n; ++k)
            at[size_t(a[size_t(k)])] = k;
        bool ok = true;
        int start = 0;
        for (const auto& scale : p.scales) {
            const int l = int(scale.left.size()), r = int(scale.right.size());
            int left = 0, right = 0;
            for (int i = start; i < start + l; ++i)
                left += total(at[size_t(i)]);
            // The uncounted stacks are the last ones on the right, so the range ends before them.
            // `start` still advances by l + r, since they do occupy flat positions.
            for (int i = start + l; i < start + l + r - scale.phantomStackCount; ++i)
                right += total(at[size_t(i)]);
            ok = ok && left == right;
            start += l + r;
        }
        // In a do-while loop, continue jumps to the condition, so next_permutation still advances.
        if (!ok) continue;
        int inPlace = 0;
        // Counts the empty stacks that keep their position; a non-empty stack left in place adds
        // nothing.
        for (int i = 0; i < n; ++i)
            inPlace += at[size_t(i)] == i && stacks[size_t(i)].empty();
        kept.push_back({inPlace, at});
    } while (std::next_permutation(a.begin(), a.end()));
    *balanced = long(kept.size());
    // Must be stable: among equal counts the lexicographic order decides which assignment is
    // walked first, and so which move is returned.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [inPlace, at] : kept)
        for (int index = 0; index < n; ++index) {
            const int s = at[size_t(index)];
            if (preference.given && s != preference.stack) continue;
            // A position counts as a target only if it is empty now, so the move can be played at
            // once without clearing the place first.
            if (index != s && !stacks[size_t(s)].empty() && stacks[size_t(index)].empty()) return {s, index};
        }
    return {};
}

TEST(SortPermutationSearchTest, TheAnswerIsTheChoiceRuleAppliedToTheWholeListOfAssignments) {
    engine::Random random(8);
    int answered = 0;
    for (int i = 0; i < 600; ++i) {
        const SortScalePosition p = balance_test::randomSortedPosition(random, 6);
        const int n = int(p.flatStacks().size());
        for (const SortPreference preference :
             {SortPreference::none(), SortPreference::onStack(random.next(n))}) {
            long balanced = 0;
            const SortMove expected = referenceAnswer(p, preference, &balanced);
            SortPermutationSearch search(p, preference);
            // runToEnd has to come before the check of permutationsKept, which is complete only
            // once the search has ended.
            EXPECT_EQ(runToEnd(search), expected) << "position " << i;
            EXPECT_EQ(search.permutationsKept(), balanced) << "position " << i;
            // Adds 1 for a valid expected move. Without the minimum below, the test could pass by
            // comparing mostly invalid moves with each other.
            answered += expected.valid();
        }
    }
    EXPECT_GT(answered, 40) << "enough positions with an answer to compare";
}

TEST(SortPermutationSearchTest, NoStacksIsOneBalancedLeafWithoutAMove) {
    SortPermutationSearch search(SortScalePosition{}, SortPreference::none());
    // The empty assignment is both root and leaf, so a budget of one step finishes the search, and
    // 0! = 1 permutation is made.
    EXPECT_TRUE(search.run(1));
    EXPECT_EQ(search.permutationsMade(), 1);
    EXPECT_FALSE(search.result().valid());
}

}  // namespace
