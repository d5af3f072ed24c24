// The rules of the hexagon board's merge chains, without scene objects: board cells on the hex grid (odd
// columns half a row up), each with its stack as bottom-first groups, the stacks placed in placement order
// and each cell's list of same-coloured neighbours. The board controller keeps one of these beside the
// scene and asks it for every step, then shows that step with tweens.
//
// A chain step: the placed stack with the most neighbours (the earliest placed on a tie) receives the top
// group of its first neighbour (neighbours in the order forward, then clockwise in 60 degree steps); a top
// group of more than 9 cells that forms this way is cleared and counts toward the goal. Neighbour lists are
// recomputed for the dropped cell at a drop on an idle board and for every placed stack after each step,
// so a stack dropped during a chain joins it at the next step.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/hexa/ColumnData.h"

namespace Hexa {

struct ChainCell {
    int row = 0;
    int col = 0;
    bool locked = false;
    std::vector<ColumnData> groups;  // bottom first; empty for an empty cell
};

struct ChainStep {
    enum class Kind { Transfer, Clear };
    static constexpr float kTransferSeconds = 0.5f;
    static constexpr float kTransferStagger = 0.05f;
    static constexpr float kClearSecondsPerCell = 0.15f;

    Kind kind = Kind::Transfer;
    int destination = -1;  // cell index (level-data order)
    int source = -1;       // cell index for a transfer; -1 for a clear
    int count = 0;         // cells moved or cleared
    friend bool operator==(const ChainStep&, const ChainStep&) = default;

    // From the step's start to the next step: a transfer of n takes 0.5 + (n - 1) x 0.05 s, a clear n x 0.15
    // s.
    float seconds() const;
};

enum class ChainOutcome { None, Win, Lose };

class ChainBoard {
  public:
    static constexpr int kClearAbove = 9;  // a top group of more cells than this clears
    static constexpr int kNoCell = -1;

    ChainBoard() = default;
    ChainBoard(std::vector<ChainCell> cells, int goalNumber, int currentGoalNumber = 0);

    // The six neighbour positions of (row, col): forward (+row), then clockwise seen from above.
    static std::array<std::array<int, 2>, 6> neighbourPositions(int row, int col);

    const std::vector<ChainCell>& cells() const { return cells_; }
    const std::vector<int>& placed() const { return placed_; }
    const std::vector<int>& nearCells(int cell) const { return near_[size_t(cell)]; }
    int adjacent(int cell, int direction) const { return adjacent_[size_t(cell)][size_t(direction)]; }
    int goalNumber() const { return goalNumber_; }
    int currentGoalNumber() const { return currentGoalNumber_; }
    // The cell index at (row, col), or kNoCell.
    int cellAt(int row, int col) const;
    int topColor(int cell) const;
    int topCount(int cell) const;
    bool hasStack(int cell) const { return !cells_[size_t(cell)].groups.empty(); }
    bool canDrop(int cell) const;
    // Every open cell holds a stack (locked cells never count).
    bool isFull() const;
    bool goalReached() const { return currentGoalNumber_ >= goalNumber_; }
    int groupCount() const;

    // A piece dropped on an empty open cell: the cell takes its groups and joins the placed stacks.
    void place(int cell, std::vector<ColumnData> groups);
    // The move booster: the stack of `from` goes whole onto the empty open cell `to`, which joins the placed
    // stacks as a drop would; `from` is left empty and leaves them.
    void moveStack(int from, int to);
    void refreshNear(int cell);
    void refreshAll();
    // The transfer the next step makes, or none when no placed stack has a neighbour (the chain ends).
    std::optional<ChainStep> nextTransfer() const;
    // Moves the source's top group onto the destination; returns the clear that follows, if any.
    std::optional<ChainStep> applyTransfer(const ChainStep& step);
    // Removes the destination's top group and counts it toward the goal.
    void applyClear(const ChainStep& step);
    // The hammer: the stack is emptied but stays placed.
    void hammer(int cell);
    // Every stack emptied, nothing placed.
    void clearAll();

  private:
    void removePlaced(int cell);
    void removeEmptyPlaced();

    std::vector<ChainCell> cells_;
    std::vector<std::array<int, 6>> adjacent_;
    std::vector<std::vector<int>> near_;
    std::vector<int> placed_;  // placement order; a hammered stack stays, so a cell may appear twice
    int goalNumber_ = 0;
    int currentGoalNumber_ = 0;
};

struct ChainResult {
    std::vector<ChainStep> steps;
    ChainOutcome outcome = ChainOutcome::None;
    int goalGained = 0;
};

// A drop on an idle board and the whole chain it starts.
ChainResult runDrop(ChainBoard& board, int cell, std::vector<ColumnData> groups);
// The chain from the board as it stands (its neighbour lists as they are) to its end.
ChainResult runChain(ChainBoard& board);

}  // namespace Hexa
