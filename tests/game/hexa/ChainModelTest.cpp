/*
 * Checks the chain model, which plays a drop out as a list of transfers and clears. Small boards
 * with hand-worked results come first; random boards are then played in step with the separate
 * ChainChecker. In both, runDrop places a piece, runs the chain to its end and returns the steps,
 * the goal gained and the outcome, while the board keeps the resulting stacks. Steps name cells by
 * their index in the board's list, so the order in which cells are given matters.
 */
#include <gtest/gtest.h>

#include "game/hexa/ChainModel.h"
#include "tests/game/hexa/RandomBoards.h"

namespace {

using Hexa::ChainBoard;
using Hexa::ChainCell;
using Hexa::ChainOutcome;
using Hexa::ChainStep;
using Hexa::ColumnData;
using Kind = Hexa::ChainStep::Kind;

constexpr int kRed = 1;
constexpr int kBlue = 3;

// The centre (0, 0) and its six neighbours, in the order of their directions from the centre.
std::vector<ChainCell> flower() {
    // The tests use these indices: 0 is the centre, 1 is (1, 0), 2 is (0, 1), 3 is (-1, 1), 4 is
    // (-1, 0), 5 is (-1, -1) and 6 is (0, -1).
    std::vector<ChainCell> cells{{0, 0, false, {}}};
    for (const auto& p : ChainBoard::neighbourPositions(0, 0))
        cells.push_back({p[0], p[1], false, {}});
    return cells;
}

TEST(ChainModel, NeighbourPositionsFollowTheOddColumnShift) {
    using Positions = std::array<std::array<int, 2>, 6>;
    EXPECT_EQ(ChainBoard::neighbourPositions(0, 0),
              (Positions{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}}));
    // Odd columns stand half a row up, so the neighbours to the side are in the same row and the
    // one above; for an even column they are in the same row and the one below.
    EXPECT_EQ(ChainBoard::neighbourPositions(0, 1),
              (Positions{{{1, 1}, {1, 2}, {0, 2}, {-1, 1}, {0, 0}, {1, 0}}}));
    // Column -1 must count as odd too. In C++ -1 % 2 is -1, so a test for a remainder of 1 would
    // miss it.
    EXPECT_EQ(ChainBoard::neighbourPositions(2, -1),
              (Positions{{{3, -1}, {3, 0}, {2, 0}, {1, -1}, {2, -2}, {3, -2}}}));
}

struct DropCase {
    const char* name;
    std::vector<ColumnData> standing;  // on the cell ahead of the centre
    std::vector<ColumnData> dropped;   // on the centre
    std::vector<ChainStep> steps;
    std::vector<ColumnData> centreAfter;
    std::vector<ColumnData> standingAfter;
    // Cells taken away by clears. A whole run counts, so a clear of 12 gives 12 and not 10.
    int goalGained;
};

class ChainDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(ChainDrops, StepsStacksAndGoal) {
    const DropCase& c = GetParam();
    // A goal of 100 is out of reach for these cases, so the chain ends when no transfer is left
    // and the outcome stays None.
    ChainBoard board(flower(), 100);
    // place only puts the stack down; the chain starts with runDrop, which is found through the
    // namespace of its board argument.
    board.place(1, c.standing);
    const Hexa::ChainResult result = runDrop(board, 0, c.dropped);
    EXPECT_EQ(result.steps, c.steps);
    EXPECT_EQ(board.cells()[0].groups, c.centreAfter);
    EXPECT_EQ(board.cells()[1].groups, c.standingAfter);
    EXPECT_EQ(result.goalGained, c.goalGained);
    EXPECT_EQ(board.currentGoalNumber(), c.goalGained);
    EXPECT_EQ(result.outcome, ChainOutcome::None);
}

// The destination comes before the source: T(0, 1, 4) moves four cells from cell 1 to cell 0.
const ChainStep T(int dst, int src, int n) {
    return {Kind::Transfer, dst, src, n};
}
// A clear has no source, and -1 stands in its place.
const ChainStep C(int dst, int n) {
    return {Kind::Clear, dst, -1, n};
}

// On the first step the dropped centre receives although cell 1 was placed earlier, because only
// the dropped stack has looked for neighbours by then. After a step all placed stacks look again,
// and ties go to the earlier one. In ClearUncoversTheGroupBelow, 6 + 4 reds clear as 10, then the
// centre's 3 blues move onto the 2 of cell 1, which makes 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainDrops,
    ::testing::Values(
        DropCase{"SixBesideFourClearsTen", {{kRed, 4}}, {{kRed, 6}}, {T(0, 1, 4), C(0, 10)}, {}, {}, 10},
        DropCase{"FiveBesideFourLeavesNine", {{kRed, 4}}, {{kRed, 5}}, {T(0, 1, 4)}, {{kRed, 9}}, {}, 0},
        DropCase{"EightBesideFourClearsTwelve", {{kRed, 4}}, {{kRed, 8}}, {T(0, 1, 4), C(0, 12)}, {}, {}, 12},
        // Both blue tops then see each other; the earlier placed stack receives.
        DropCase{"ClearUncoversTheGroupBelow",
                 {{kBlue, 2}, {kRed, 4}},
                 {{kBlue, 3}, {kRed, 6}},
                 {T(0, 1, 4), C(0, 10), T(1, 0, 3)},
                 {},
                 {{kBlue, 5}},
                 10},
        DropCase{"OtherColourStartsNothing", {{kBlue, 4}}, {{kRed, 6}}, {}, {{kRed, 6}}, {{kBlue, 4}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChainModel, EqualNeighbourCountsLetTheEarlierPlacedReceive) {
    ChainBoard board(flower(), 100);
    board.place(4, {{kRed, 2}});  // (-1, 0)
    board.place(0, {{kRed, 3}});
    // Both stacks need fresh neighbour lists here. Each then lists just the other, which makes the
    // tie.
    board.refreshAll();
    ASSERT_EQ(board.nearCells(4).size(), board.nearCells(0).size());
    const auto step = board.nextTransfer();
    ASSERT_TRUE(step);
    EXPECT_EQ(*step, T(4, 0, 3));
}

TEST(ChainModel, StepTimes) {
    // The two transfer times fit 0.45 s plus 0.05 s for each cell moved, and the clear times below
    // fit 0.15 s a cell.
    EXPECT_FLOAT_EQ(T(0, 1, 1).seconds(), 0.5f);
    EXPECT_FLOAT_EQ(T(0, 1, 4).seconds(), 0.65f);
    EXPECT_FLOAT_EQ(C(0, 10).seconds(), 1.5f);
    EXPECT_FLOAT_EQ(C(0, 12).seconds(), 1.8f);
}

TEST(ChainModel, WinComesExactlyAtTheGoal) {
    // The drop clears 4 + 6 = 10, which is one over, equal to and one short of these goals.
    for (int goal : {9, 10, 11}) {
        ChainBoard board(flower(), goal);
        board.place(1, {{kRed, 4}});
        const auto result = runDrop(board, 0, {{kRed, 6}});
        EXPECT_EQ(result.outcome, goal <= 10 ? ChainOutcome::Win : ChainOutcome::None) << goal;
    }
}

TEST(ChainModel, LossOnlyWhenEveryOpenCellHoldsAStack) {
    for (bool withLock : {false, true}) {
        std::vector<ChainCell> cells = flower();
        // The last cell is the locked one, so indices 0 to 5 are still the open cells. It stays
        // empty and must not hold off the loss.
        if (withLock) cells[6].locked = true;
        ChainBoard board(cells, 100);
        const int open = withLock ? 6 : 7;
        // A colour of its own on every cell, so nothing merges.
        for (int k = 0; k < open; ++k)
            EXPECT_EQ(runDrop(board, k, {{k + 1, 1}}).outcome,
                      k == open - 1 ? ChainOutcome::Lose : ChainOutcome::None)
                << "lock " << withLock << " cell " << k;
    }
}

TEST(ChainModel, HammeredStackStaysPlacedUntilAClearEmptiesAStack) {
    ChainBoard board(flower(), 100);
    board.place(2, {{kBlue, 2}});
    board.hammer(2);
    // The hammer takes the stack away but leaves its cell in the placed list.
    EXPECT_EQ(board.placed(), std::vector<int>{2});
    board.place(1, {{kRed, 4}});
    // The ten reds clear and leave the centre empty, and that is when the emptied cells leave the
    // list, cell 2 among them.
    runDrop(board, 0, {{kRed, 6}});
    EXPECT_TRUE(board.placed().empty());
}

// Seeded boards with random legal drops: the model and the separate checker agree on every step and on
// the stacks after every drop; a chain never has more transfers than the board had groups; a win comes
// exactly when the goal is reached and a loss only when no open cell is left.
TEST(ChainModel, MatchesTheCheckerOnSeededBoards) {
    int wins = 0, losses = 0, clears = 0;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        engine::Random random(seed);
        const hexatest::RandomBoard made = hexatest::randomBoard(random);
        ChainBoard board(made.cells, made.goal);
        hexatest::ChainChecker checker = hexatest::checkerOf(made);
        // The limit bounds a game that reaches neither ending.
        for (int drop = 0; drop < 200; ++drop) {
            const int cell = hexatest::randomEmptyCell(random, board);
            if (cell < 0) break;
            const auto piece = hexatest::randomPiece(random);
            // Read before the drop, with the new piece counted in. A transfer joins two groups of
            // one colour into one, so each lowers the total by one and there can't be more
            // transfers than groups.
            const int groupsBefore = board.groupCount() + int(piece.size());
            const auto expected = checker.drop(cell, hexatest::coloursOf(piece));
            const auto result = runDrop(board, cell, piece);
            // Stops at the first difference, since the boards would no longer match and later
            // drops would tell nothing.
            ASSERT_EQ(hexatest::asCheckerSteps(result.steps), expected)
                << "seed " << seed << " drop " << drop;
            int transfers = 0;
            // The conditional picks which counter is raised; clears add up over all seeds,
            // transfers over this drop.
            for (const ChainStep& s : result.steps)
                (s.kind == Kind::Transfer ? transfers : clears) += 1;
            EXPECT_LE(transfers, groupsBefore);
            // Stacks are compared as plain colours from the bottom up, the form the checker keeps.
            for (int k = 0; k < int(board.cells().size()); ++k)
                ASSERT_EQ(hexatest::coloursOf(board.cells()[size_t(k)].groups), checker.colours(k))
                    << "seed " << seed << " cell " << k;
            // The order counts as well as the contents, because it decides which stack receives on
            // a tie.
            EXPECT_EQ(board.placed(), checker.placed());
            EXPECT_EQ(board.currentGoalNumber(), checker.gained());
            if (result.outcome == ChainOutcome::Win) {
                EXPECT_TRUE(checker.won());
                // A winning chain ends with a clear. Without its cells the total was still below
                // the goal, so the chain stopped at the first clear that reached it.
                EXPECT_LT(board.currentGoalNumber() - result.steps.back().count, made.goal);
                ++wins;
                break;
            }
            EXPECT_FALSE(checker.won());
            // Compared both ways, so a missed loss fails just as a false one does.
            EXPECT_EQ(result.outcome == ChainOutcome::Lose, checker.lost());
            if (result.outcome == ChainOutcome::Lose) {
                ++losses;
                break;
            }
        }
    }
    // Both endings and clears occur among the seeds, so the comparison covers them.
    EXPECT_GT(wins, 20);
    EXPECT_GT(losses, 20);
    EXPECT_GT(clears, 100);
}

}  // namespace
