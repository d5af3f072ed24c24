#include "game/balancescale/solvers/CountScalePlan.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/balancescale/solvers/CountScaleUtils.h"
#include "tests/game/balancescale/solvers/CountSplitChecker.h"

namespace {

using BalanceScale::CountScalePlan;
using BalanceScale::CountScaleSolution;
using BalanceScale::CountScaleUtils;
using Move = CountScaleSolution::Move;
using State = CountScaleSolution::State;

State played(State s, const Move& m) {
    auto& from = s.getListByIndex(m.fromStackIndex);
    from.erase(std::find(from.begin(), from.end(), m.weight));
    s.getListByIndex(m.toStackIndex).push_back(m.weight);
    return s;
}

bool isBalanced(const State& s) {
    int l = 0, r = 0;
    for (int v : s.left)
        l += v;
    for (int v : s.right)
        r += v;
    return l == r && l > 0;
}

// A player who follows the hint: it asks with nothing focused, focuses the weight shown (and the hint
// plans again from that focus), then plays. Returns the moves played until balanced (-1 past `limit`).
template <class NextMove>
int followHints(State s, NextMove next, int limit) {
    for (int played_ = 0; played_ <= limit; ++played_) {
        if (isBalanced(s)) return played_;
        const std::optional<Move> shown = next(s, std::nullopt);
        if (!shown) return -1;
        const std::optional<Move> focused =
            next(s, CountScalePlan::Preference{shown->weight, shown->fromStackIndex});
        if (!focused || focused->weight != shown->weight || focused->fromStackIndex != shown->fromStackIndex)
            return -1;
        s = played(s, *focused);
    }
    return -1;
}

TEST(CountScalePlanTest, AFollowedHintSolvesWithinItsFirstPlansMoveCount) {
    engine::Random random(5);
    engine::LogCapture quiet;
    int solved = 0;
    for (int i = 0; solved < 1000; ++i) {
        const State start = balance_test::randomCountPosition(random, i % 2 == 1);
        const auto first = CountScaleUtils::getSolutionMoves(start.left, start.right, start.side);
        if (!first || first->moves.empty() || isBalanced(start)) continue;
        ++solved;
        CountScalePlan plan;
        const int count = int(first->moves.size());
        const int moves = followHints(
            start,
            [&](const State& s, std::optional<CountScalePlan::Preference> p) { return plan.nextMove(s, p); },
            count);
        EXPECT_GE(moves, 0) << "position " << i;
        EXPECT_LE(moves, count) << "position " << i;
        EXPECT_EQ(plan.planCount(), 1) << "position " << i << ": the first plan carried it through";
    }
}

TEST(CountScalePlanTest, PlanningAfterEveryMoveCanSwingWhereTheKeptPlanFinishes) {
    // Planning afresh after each move can pick the target's other half and undo the last move; such
    // positions exist among random ones, and the kept plan finishes every one of them.
    engine::Random random(11);
    engine::LogCapture quiet;
    int swinging = 0;
    for (int i = 0; i < 3000 && swinging < 5; ++i) {
        const State start = balance_test::randomCountPosition(random, i % 2 == 1);
        const auto first = CountScaleUtils::getSolutionMoves(start.left, start.right, start.side);
        if (!first || first->moves.empty() || isBalanced(start)) continue;
        const int count = int(first->moves.size());
        auto fresh = [](const State& s, std::optional<CountScalePlan::Preference> p) -> std::optional<Move> {
            CountScalePlan once;
            return once.nextMove(s, p);
        };
        if (followHints(start, fresh, 4 * count) >= 0) continue;
        ++swinging;
        CountScalePlan plan;
        const int moves = followHints(
            start,
            [&](const State& s, std::optional<CountScalePlan::Preference> p) { return plan.nextMove(s, p); },
            count);
        EXPECT_GE(moves, 0) << "position " << i;
    }
    EXPECT_GT(swinging, 0) << "no swinging position found: the comparison shows nothing";
}

TEST(CountScalePlanTest, AMoveOffThePlanPlansAgain) {
    CountScalePlan plan;
    const State start{{4, 2}, {1, 1}, {}};
    engine::LogCapture quiet;
    ASSERT_EQ(plan.nextMove(start, std::nullopt), (Move{0, 1, 2}));
    EXPECT_EQ(plan.planCount(), 1);
    EXPECT_EQ(plan.nextMove(start, std::nullopt), (Move{0, 1, 2})) << "the same position keeps the plan";
    EXPECT_EQ(plan.planCount(), 1);
    // The player moves a 1 to the left instead.
    const State off = played(start, {1, 0, 1});
    const auto next = plan.nextMove(off, std::nullopt);
    EXPECT_EQ(plan.planCount(), 2);
    ASSERT_TRUE(next);
    EXPECT_GE(
        followHints(
            off,
            [&](const State& s, std::optional<CountScalePlan::Preference> p) { return plan.nextMove(s, p); },
            4),
        0)
        << "the new plan balances";
    // A balanced position has no move.
    EXPECT_FALSE(plan.nextMove({{3}, {1, 2}, {}}, std::nullopt));
    // No split at all: no move.
    EXPECT_FALSE(plan.nextMove({{5}, {1, 2}, {}}, std::nullopt));
    EXPECT_FALSE(plan.hasPlan());
}

TEST(CountScalePlanTest, APreferredWeightPicksItsOwnMoveAmongTheRemaining) {
    // 5, 1, 2 against 2: the left sends its 1 and its 2 across.
    CountScalePlan plan;
    engine::LogCapture quiet;
    const State start{{5, 1, 2}, {2}, {}};
    EXPECT_EQ(plan.nextMove(start, std::nullopt), (Move{0, 1, 1}));
    EXPECT_EQ(plan.nextMove(start, CountScalePlan::Preference{2, 0}), (Move{0, 1, 2}));
    EXPECT_EQ(plan.nextMove(start, CountScalePlan::Preference{2, 1}), (Move{0, 1, 1}))
        << "a 2 on the right starts no move: the first move instead";
    // Playing the second move first keeps the plan: the first is what remains.
    EXPECT_EQ(plan.nextMove(played(start, {0, 1, 2}), std::nullopt), (Move{0, 1, 1}));
    EXPECT_EQ(plan.planCount(), 1);
    EXPECT_EQ(plan.remainingMoves().size(), 1u);
}

}  // namespace
