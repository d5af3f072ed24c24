/*
 * Tests the search that sorts colours by moving runs of equal top weights, on small positions
 * written as strings, on long chains and on random positions. A position and a preference go in;
 * the Result carries the first move of the chosen sequence, its depth and the counts of nodes and
 * sequences. The static run searches in one go, while an instance is run repeatedly with a node
 * budget until it returns true, and both must agree. Stacks are numbered across the scale, left
 * before right, and depth is the number of moves before the last one.
 */
#include "game/balancescale/solvers/SortColorSearch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/random/random.h"

#include "tests/game/balancescale/solvers/SortPositionBuilder.h"
#include "tests/game/balancescale/solvers/SortStateChecker.h"

namespace {

using balance_test::positionOf;
using balance_test::scaleOf;
using balance_test::SortChecker;
using BalanceScale::SortColorSearch;
using BalanceScale::SortMove;
using BalanceScale::SortPreference;
using BalanceScale::SortScalePosition;

// Stack 0 holds colours 0 .. colors-1 bottom to top; stacks 1 .. colors-1 one weight each of colours
// 1 .. colors-1. Every colour but the bottom one must leave stack 0 by its own move, topmost first.
SortScalePosition chain(int colors) {
    BalanceScale::SortScaleValues scale;
    BalanceScale::SortStackValues tall;
    for (int c = 0; c < colors; ++c)
        tall.push_back({c, 1});
    // The tall stack is the only one on the left, so the stack of colour c has flat index c.
    // chain(3) is 0, 1, 2 against stacks of 1 and of 2; it needs the moves 0 to 2 and then 0 to 1.
    scale.left.push_back(tall);
    for (int c = 1; c < colors; ++c)
        scale.right.push_back({{c, 1}});
    return positionOf({scale});
}

TEST(SortColorSearchTest, OneMoveToASortedStateIsTheAnswer) {
    // Stack 0 red under blue, stack 1 blue: blue onto blue sorts everything.
    const SortScalePosition p = positionOf({scaleOf({"a1b1"}, {"b1"})});
    const SortColorSearch::Result r = SortColorSearch::run(p, SortPreference::none());
    EXPECT_EQ(r.move, (SortMove{0, 1}));
    EXPECT_EQ(r.depth, 0);
    EXPECT_GE(r.completeCount, 1);
}

TEST(SortColorSearchTest, ATopRunOfThreeMovesWholeInOneMove) {
    const SortScalePosition p = positionOf({scaleOf({"a1b1b2b3"}, {"b4"})});
    const SortColorSearch::Result r = SortColorSearch::run(p, SortPreference::none());
    EXPECT_EQ(r.move, (SortMove{0, 1}));
    EXPECT_EQ(r.depth, 0) << "one move leaves both stacks single-coloured only when the whole run goes";
    const SortScalePosition after = SortChecker::play(p, r.move);
    // Flat stack 0 is left[0] and flat stack 1 is right[0]. The run of three joins the one blue
    // already there, which makes four.
    EXPECT_EQ(after.scales[0].left[0].size(), 1u);
    EXPECT_EQ(after.scales[0].right[0].size(), 4u);
}

TEST(SortColorSearchTest, APreferredStackIsSearchedFirstAndStartsTheAnswer) {
    // Two independent pairs, both to be sorted: (0 -> 1) and (2 -> 3), in either order.
    const SortScalePosition p = positionOf({scaleOf({"a1b1", "b1"}, {"c1d1", "d1"})});
    const SortColorSearch::Result plain = SortColorSearch::run(p, SortPreference::none());
    EXPECT_EQ(plain.move.from, 0) << "without preference the first stack in order starts";
    const SortColorSearch::Result preferred = SortColorSearch::run(p, SortPreference::onStack(2));
    EXPECT_EQ(preferred.move, (SortMove{2, 3}));
    // Both pairs still need sorting, so the sequence has two moves; the preference fixes just
    // which one comes first.
    EXPECT_EQ(preferred.depth, 1);
    // A preferred stack that starts no sequence gives no move, without falling back to another.
    const SortColorSearch::Result fromEmpty =
        SortColorSearch::run(positionOf({scaleOf({"a1b1", "b1"}, {""})}), SortPreference::onStack(2));
    // Sequences were found, starting from stack 0, yet none starts at the empty stack 2. So
    // foundAny() does not promise a valid move, and callers must check the move itself.
    EXPECT_TRUE(fromEmpty.foundAny());
    EXPECT_FALSE(fromEmpty.move.valid());
    // An index outside the scale is still a given preference: it matches no stack and yields no
    // move, unlike none(), which accepts any start.
    const SortColorSearch::Result offTheScale = SortColorSearch::run(p, SortPreference::onStack(-1));
    EXPECT_FALSE(offTheScale.move.valid());
}

TEST(SortColorSearchTest, WithNoColourMoveOneFallbackGoesFromTheFirstMultiColouredToTheFirstEmptyStack) {
    // No two tops match. Stacks 0 and 1 are multi-coloured, 2 and 3 empty.
    const SortScalePosition p = positionOf({scaleOf({"a1b1", "c1a1"}, {"", ""})});
    const SortColorSearch::Result r = SortColorSearch::run(p, SortPreference::none());
    // Blue goes to the empty stack 2 and bares the red on stack 0. Stack 1 can then send its red
    // there, which leaves every stack with one colour or none.
    EXPECT_EQ(r.move, (SortMove{0, 2}));
    EXPECT_EQ(r.depth, 1) << "then the red of stack 1 onto the red left on stack 0";
}

TEST(SortColorSearchTest, TwoFallbackMovesNeverFollowEachOther) {
    // Sorting would take two fallbacks in a row (each multi-coloured stack split onto an empty one).
    const SortScalePosition p = positionOf({scaleOf({"a1b1", "c1d1"}, {"", ""})});
    const SortColorSearch::Result r = SortColorSearch::run(p, SortPreference::none());
    // After b moves to an empty stack the tops are a, d and b. No two match, so the next step
    // would have to be a second fallback, and the search ends.
    EXPECT_FALSE(r.foundAny());
    EXPECT_EQ(r.iterations, 2) << "the root and its single fallback move";
}

TEST(SortColorSearchTest, ASequenceOf21MovesIsComplete) {
    const SortColorSearch::Result r = SortColorSearch::run(chain(22), SortPreference::none());
    // Later checks read the chosen sequence, so there must be one. 22 colours take 21 moves,
    // because colour 0 stays at the bottom.
    ASSERT_GE(r.completeCount, 1);
    EXPECT_EQ(r.depth, 20) << "21 moves, the last with 20 before it";
    EXPECT_EQ(r.move, (SortMove{0, 21})) << "the top colour goes first";
    EXPECT_GT(r.incompleteCount, 0) << "detours past 21 moves are cut off";
    EXPECT_LE(r.iterations, SortColorSearch::kStopAfterNodes + 1);
}

TEST(SortColorSearchTest, The22ndMoveIsRecordedAsIncompleteAndAnswersWhenNothingCompletes) {
    const SortColorSearch::Result r = SortColorSearch::run(chain(23), SortPreference::none());
    EXPECT_EQ(r.completeCount, 0);
    EXPECT_GT(r.incompleteCount, 0);
    // 23 colours need 22 moves, one more than a complete sequence may have. Depth 21 is that 22nd
    // move, where the sequence is cut off.
    EXPECT_EQ(r.depth, 21);
    EXPECT_EQ(r.move, (SortMove{0, 22})) << "the first cut-off sequence's first move";
    // A cut-off sequence is still a usable hint, so its first move must be legal on the starting
    // position.
    EXPECT_TRUE(SortChecker::isLegal(chain(23), r.move));
}

TEST(SortColorSearchTest, TheNodeCapEndsASearchWithNoSortedStateInReach) {
    // Eight stacks, each a colour found nowhere else under the shared colour 8: the tops merge in some
    // 8! * 7! orders, and whatever merges, no stack gets down to one colour and none empties.
    const SortScalePosition p =
        positionOf({scaleOf({"a1i1", "b1i1", "c1i1", "d1i1"}, {"e1i1", "f1i1", "g1i1", "h1i1"})});
    const SortColorSearch::Result r = SortColorSearch::run(p, SortPreference::none());
    EXPECT_TRUE(r.capped);
    EXPECT_EQ(r.iterations, SortColorSearch::kNodeCap);
    // Each merge leaves one top fewer of the shared colour, so a path ends after seven merges,
    // well short of the length limit. Hence no incomplete sequence is recorded either, and the
    // result stays empty.
    EXPECT_FALSE(r.foundAny()) << "as if the search had ended without a sequence";
    EXPECT_FALSE(r.move.valid());
}

// Compares the counters as well as the move, so a sliced search that restarted or skipped nodes
// would show up even if it reached the same answer.
void expectSameResult(const SortColorSearch::Result& a, const SortColorSearch::Result& b, const char* what) {
    EXPECT_EQ(a.move, b.move) << what;
    EXPECT_EQ(a.completeCount, b.completeCount) << what;
    EXPECT_EQ(a.incompleteCount, b.incompleteCount) << what;
    EXPECT_EQ(a.iterations, b.iterations) << what;
    EXPECT_EQ(a.depth, b.depth) << what;
    EXPECT_EQ(a.capped, b.capped) << what;
}

TEST(SortColorSearchTest, ASlicedSearchVisitsAtMostItsBudgetEachSliceAndAnswersAsTheWholeSearch) {
    struct Case {
        const char* name;
        SortScalePosition position;
        SortPreference preference;
    };
    std::vector<Case> cases = {
        {"a chain of 22 colours", chain(22), SortPreference::none()},
        {"nothing completes", chain(23), SortPreference::none()},
        {"the node cap",
         positionOf({scaleOf({"a1i1", "b1i1", "c1i1", "d1i1"}, {"e1i1", "f1i1", "g1i1", "h1i1"})}),
         SortPreference::none()},
        {"a preferred stack", positionOf({scaleOf({"a1b1", "b1"}, {"c1d1", "d1"})}),
         SortPreference::onStack(2)},
        {"a fallback", positionOf({scaleOf({"a1b1", "c1a1"}, {"", ""})}), SortPreference::none()},
    };
    engine::Random random(20261231);
    for (int i = 0; i < 60; ++i) {
        SortScalePosition p = balance_test::randomPosition(random);
        const int n = int(p.flatStacks().size());
        // The position is copied here and moved from in the next line, so these two must keep
        // their order, and n has to be read before both.
        cases.push_back({"random", p, SortPreference::none()});
        cases.push_back({"random, preferred", std::move(p), SortPreference::onStack(random.next(n))});
    }
    for (const Case& c : cases) {
        const SortColorSearch::Result whole = SortColorSearch::run(c.position, c.preference);
        // A budget of 1 pauses the search at every node, 7 pauses it at uneven places, and 1001
        // lets small searches end in their first slice.
        for (long budget : {1L, 7L, 1001L}) {
            SortColorSearch search(c.position, c.preference);
            int slices = 0;
            int before = 0;
            bool done = false;
            while (!done) {
                done = search.run(budget);
                ++slices;
                // `iterations` is a running total over all slices, so the difference from the
                // previous total is what this slice visited.
                const int visited = search.result().iterations - before;
                ASSERT_LE(visited, budget) << c.name << ": slice " << slices;
                before = search.result().iterations;
            }
            EXPECT_TRUE(search.finished());
            expectSameResult(search.result(), whole, c.name);
            // No slice may exceed its budget, so too few slices would mean uncounted nodes. The
            // division rounds down: 20 nodes at budget 7 demand at least 2 slices here.
            EXPECT_GE(long(slices), whole.iterations / budget) << c.name;
        }
    }
}

TEST(SortColorSearchTest, TheSearchLeavesItsInputUntouched) {
    const SortScalePosition p = positionOf({scaleOf({"a1b1c2", "c1a1"}, {"b2", ""})});
    // Taken before the search, so that a change made through the const input would show in the
    // comparison of keys.
    const SortScalePosition copy = p;
    SortColorSearch::run(p, SortPreference::none());
    EXPECT_EQ(SortChecker::keyOf(p), SortChecker::keyOf(copy));
}

}  // namespace
