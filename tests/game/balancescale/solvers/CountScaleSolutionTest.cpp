/*
 * Runs getSolutionMoves on fixed and random weight positions, and checks that its move lists can
 * be played and end in balance. A solution holds the jumbled start, the balanced goal and the
 * moves between them; validate() replays the moves on the start and compares the outcome with the
 * goal. Fixed cases pin exact moves, while random ones are replayed by expectPlayable and their
 * solvability is compared with a brute-force split. A LogCapture stands in each test that provokes
 * or rules out error logs, so it must exist before the call it observes.
 */
#include "game/balancescale/solvers/CountScaleSolution.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/log/log.h"
#include "game/balancescale/solvers/CountScaleUtils.h"
#include "tests/game/balancescale/solvers/CountSplitChecker.h"

namespace {

using BalanceScale::CountScaleSolution;
using BalanceScale::CountScaleUtils;
using Move = CountScaleSolution::Move;
using State = CountScaleSolution::State;
using List = std::vector<int>;

int sum(const List& l) {
    return std::accumulate(l.begin(), l.end(), 0);
}

// `moves` has three meanings: nullopt for a position without a split, an empty list for one
// already balanced, and otherwise the exact moves in order. Each move reads from, to, weight, with
// 0 for left, 1 for right and 2 for the side.
struct SolutionCase {
    State position;
    std::optional<std::vector<Move>> moves;
};

TEST(CountScaleSolutionTest, SmallPositionsGiveTheirMovesOrNone) {
    const std::vector<SolutionCase> cases = {
        {{{4, 2}, {1, 1}, {}}, {{{0, 1, 2}}}},
        // All of 6, 2, 4 on the plates: 6 against 2 and 4; the side's 4 goes right.
        {{{6}, {2}, {4}}, {{{2, 1, 4}}}},
        // 5, 1, 2 has no split, nor has any two of them.
        {{{5}, {1, 2}, {}}, std::nullopt},
        // Already balanced: a solution without moves.
        {{{3}, {1, 2}, {}}, {{}}},
        // 5 must go aside while the side holds the 2 the right plate needs: the right takes the 2 first.
        {{{5}, {1, 1}, {2}}, {{{0, 1, 5}, {1, 0, 1}, {1, 0, 1}, {2, 1, 2}, {1, 2, 5}}}},
    };
    for (const SolutionCase& c : cases) {
        engine::LogCapture log;
        const auto solution =
            CountScaleUtils::getSolutionMoves(c.position.left, c.position.right, c.position.side);
        // Must stop the test on a mismatch, because both optionals are dereferenced below.
        ASSERT_EQ(solution.has_value(), c.moves.has_value()) << ::testing::PrintToString(c.position.left);
        EXPECT_TRUE(log.contains("Jumbled weights: "));
        if (!solution) continue;
        EXPECT_EQ(solution->moves, *c.moves) << ::testing::PrintToString(c.position.left);
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "validated without errors";
        EXPECT_TRUE(solution->jumbled.sameValuesAs(c.position)) << "the start as it was";
    }
}

TEST(CountScaleSolutionTest, TheLogNamesBothPlates) {
    engine::LogCapture log;
    CountScaleUtils::getSolutionMoves({4, 2}, {1, 1}, {});
    EXPECT_TRUE(log.contains("Jumbled weights: 4,2 - 1,1"));
}

TEST(CountScaleSolutionTest, ValidationReportsMovesThatMissTheTargetAndChangesNothing) {
    CountScaleSolution s;
    s.jumbled = {{4, 2}, {1, 1}, {}};
    s.balanced = {{4}, {2, 1, 1}, {}};
    // The 4 is on the left, so the move itself can be applied; it leaves 2 against 1, 1, 4, which
    // is not the goal of 4 against 2, 1, 1.
    s.moves = {{0, 1, 4}};
    engine::LogCapture log;
    EXPECT_FALSE(s.validate());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error,
                                  "Count scale solution equality validation failed after applying moves!"));
    EXPECT_EQ(s.jumbled.left, (List{4, 2}));
    EXPECT_EQ(s.moves.size(), 1u);
    // The side is empty, so there is no 3 to take: apply reports this by its return value and by
    // the log.
    EXPECT_FALSE(s.apply({2, 0, 3}));
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Assertion error! Weight not found in from 3"));
    // Sending the 2 gives 4 against 1, 1, 2. The goal lists the right as 2, 1, 1, so the
    // comparison cannot depend on order.
    s.moves = {{0, 1, 2}};
    EXPECT_TRUE(s.validate());
}

TEST(CountScaleSolutionTest, MovesAreSelectedByTheirStacks) {
    CountScaleSolution s;
    s.moves = {{0, 1, 3}, {1, 0, 2}, {0, 1, 5}, {2, 1, 4}};
    EXPECT_EQ(s.getFromStackMoves(0).size(), 2u);
    EXPECT_EQ(s.getToStackMoves(1).size(), 3u);
    EXPECT_EQ(s.getFromToStackMoves(0, 1), (List{3, 5}));
    EXPECT_EQ(s.getFromToStackMoves(2, 0), (List{}));
    State st{{1}, {2}, {3}};
    EXPECT_EQ(st.getListByIndex(7), (List{3})) << "any other index is the side";
}

// Plays the moves one by one as the scene would: the source must hold the value, the side holds at
// most one weight.
void expectPlayable(const CountScaleSolution& s, const std::string& where) {
    State at = s.jumbled;
    for (const Move& m : s.moves) {
        List& from = at.getListByIndex(m.fromStackIndex);
        const auto it = std::find(from.begin(), from.end(), m.weight);
        // Guards the erase below, which must not get the end iterator. A failed ASSERT leaves just
        // this helper, not the calling test.
        ASSERT_NE(it, from.end()) << where;
        from.erase(it);
        at.getListByIndex(m.toStackIndex).push_back(m.weight);
        EXPECT_LE(at.side.size(), 1u) << where;
    }
    EXPECT_TRUE(at.sameValuesAs(s.balanced)) << where;
    EXPECT_EQ(sum(s.balanced.left), sum(s.balanced.right)) << where;
    // Two empty plates would have equal sums too, so a positive sum is asked for as well.
    EXPECT_GT(sum(s.balanced.left), 0) << where;
    EXPECT_LE(s.balanced.side.size(), 1u) << where;
}

TEST(CountScaleSolutionTest, ASolutionExistsExactlyWhenTheBruteForceFindsASplit) {
    engine::Random random(31);
    int solvable[2] = {0, 0};
    for (int i = 0; i < 2000; ++i) {
        const bool withSide = i % 2 == 1;
        const State p = balance_test::randomCountPosition(random, withSide);
        engine::LogCapture log;
        const auto solution = CountScaleUtils::getSolutionMoves(p.left, p.right, p.side);
        const std::string where = "list " + std::to_string(i);
        // Plates and side are pooled, since any weight may end up anywhere; the start matters for
        // the moves, not for whether a split exists.
        ASSERT_EQ(solution.has_value(), balance_test::hasBalancedSplit(balance_test::allValues(p))) << where;
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << where;
        if (!solution) continue;
        ++solvable[withSide];
        expectPlayable(*solution, where);
    }
    // Each kind gets 1000 positions. More than half must be solvable, or the replay above would
    // have checked too little.
    EXPECT_GT(solvable[0], 1000 / 2);
    EXPECT_GT(solvable[1], 1000 / 2);
}

}  // namespace
