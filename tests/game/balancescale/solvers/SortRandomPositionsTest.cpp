// The solver's answers on many seeded random positions, judged by the independent rule checker.
#include <gtest/gtest.h>

#include "game/balancescale/solvers/SortColorSearch.h"
#include "game/balancescale/solvers/SortPermutationSearch.h"
#include "tests/game/balancescale/solvers/SortPositionBuilder.h"
#include "tests/game/balancescale/solvers/SortStateChecker.h"

namespace {

using balance_test::SortChecker;
using BalanceScale::SortColorSearch;
using BalanceScale::SortMove;
using BalanceScale::SortPermutationSearch;
using BalanceScale::SortPreference;
using BalanceScale::SortScalePosition;

// Picks which search answers a position. The colour search runs first, and the permutation search
// runs only when the colour search found nothing at all. The returned move can be invalid, so
// callers test valid() before using it. balancing tells them which search the answer came from.
SortMove answer(const SortScalePosition& p, SortPreference preference, bool* balancing) {
    const SortColorSearch::Result colour = SortColorSearch::run(p, preference);
    *balancing = !colour.foundAny();
    if (colour.foundAny()) return colour.move;
    SortPermutationSearch search(p, preference);
    // The search keeps its progress between calls and returns true once it has ended, so the loop
    // body has nothing to do.
    while (!search.run(1001)) {
    }
    return search.result();
}

TEST(SortRandomPositionsTest, EveryProposedMoveIsLegal) {
    // A fixed seed repeats the same positions on every run, so the index in a failure message is
    // enough to find the position again.
    engine::Random random(20261230);
    int moves = 0, balancingMoves = 0, preferredMoves = 0;
    for (int i = 0; i < 1000; ++i) {
        // Every fourth position is colour-sorted, for the balancing search.
        const SortScalePosition p =
            i % 4 == 3 ? balance_test::randomSortedPosition(random) : balance_test::randomPosition(random);
        const int n = int(p.flatStacks().size());
        bool balancing = false;
        const SortMove m = answer(p, SortPreference::none(), &balancing);
        if (m.valid()) {
            ++moves;
            balancingMoves += balancing;
            EXPECT_TRUE(SortChecker::isLegal(p, m))
                << "position " << i << " move " << m.from << " -> " << m.to;
            if (balancing) {
                // Stricter than isLegal, which would also accept a target topped by the same
                // colour.
                EXPECT_TRUE(p.flatStacks()[size_t(m.to)].empty()) << "position " << i;
            }
        }
        // This draws from the same generator as the positions, so adding or removing a draw here
        // changes every later position.
        const int preferred = random.next(n);
        const SortMove p2 = answer(p, SortPreference::onStack(preferred), &balancing);
        if (p2.valid()) {
            ++preferredMoves;
            EXPECT_EQ(p2.from, preferred) << "position " << i;
            EXPECT_TRUE(SortChecker::isLegal(p, p2)) << "position " << i;
        }
    }
    // The positions are varied enough to exercise both searches.
    EXPECT_GT(moves, 500);
    // Without these minimums the checks inside the valid() branches could pass by never running.
    EXPECT_GT(balancingMoves, 20);
    EXPECT_GT(preferredMoves, 100);
}

TEST(SortRandomPositionsTest, TheBreadthFirstCheckerFindsTheFewestMoves) {
    // Left red under blue, right blue and red: blue onto blue, then red onto red (no single move does).
    using balance_test::positionOf;
    using balance_test::scaleOf;
    // Both plates already total 2, but the colours are shared. The two moves leave a1a1 against
    // b1b1, again 2 to 2.
    EXPECT_EQ(SortChecker::fewestMoves(positionOf({scaleOf({"a1b1"}, {"b1", "a1"})})), 2);
    EXPECT_EQ(SortChecker::fewestMoves(positionOf({scaleOf({"a1"}, {"b1"})})), 0);
    // With 1 against 2, no empty stack and no matching tops, there is no legal move, so the queue
    // runs dry after the start position.
    EXPECT_EQ(SortChecker::fewestMoves(positionOf({scaleOf({"a1"}, {"b2"})})), std::nullopt);
    EXPECT_FALSE(SortChecker::isLegal(positionOf({scaleOf({"a1"}, {"b1"})}), {0, 1}));
    EXPECT_TRUE(SortChecker::isLegal(positionOf({scaleOf({"a1"}, {""})}), {0, 1}));
}

}  // namespace
