/*
 * Plays merge chains on plain data. nextTransfer chooses a step from placed_ and near_,
 * applyTransfer carries it out and reports a clear if one follows, applyClear adds that clear to
 * the goal, and refreshAll prepares the lists for the next choice. adjacent_ is fixed at
 * construction, while near_ is a cache that goes stale whenever a stack changes. runChain repeats
 * the cycle until the goal is reached or no transfer is left.
 */
#include "game/hexa/ChainModel.h"

#include <algorithm>

namespace Hexa {

float ChainStep::seconds() const {
    if (kind == Kind::Clear) return float(count) * kClearSecondsPerCell;
    // Four cells take 0.5 + 3 x 0.05 = 0.65 s; the max keeps a count of 0 at 0.5 s.
    return kTransferSeconds + float(std::max(count - 1, 0)) * kTransferStagger;
}

ChainBoard::ChainBoard(std::vector<ChainCell> cells, int goalNumber, int currentGoalNumber)
    : cells_(std::move(cells)), goalNumber_(goalNumber), currentGoalNumber_(currentGoalNumber) {
    adjacent_.resize(cells_.size());
    near_.resize(cells_.size());
    for (size_t k = 0; k < cells_.size(); ++k) {
        const auto around = neighbourPositions(cells_[k].row, cells_[k].col);
        for (size_t d = 0; d < 6; ++d)
            adjacent_[k][d] = cellAt(around[d][0], around[d][1]);
    }
}

std::array<std::array<int, 2>, 6> ChainBoard::neighbourPositions(int row, int col) {
    // Odd columns stand half a row up, so their side neighbours are a row higher than an even column's.
    const int up = (col & 1) != 0 ? 1 : 0;
    // From (2, 1) the neighbours in column 2 are (3, 2) and (2, 2); from (2, 0) those in column 1
    // are (2, 1) and (1, 1).
    return {{{row + 1, col},
             {row + up, col + 1},
             {row + up - 1, col + 1},
             {row - 1, col},
             {row + up - 1, col - 1},
             {row + up, col - 1}}};
}

int ChainBoard::cellAt(int row, int col) const {
    for (size_t k = 0; k < cells_.size(); ++k)
        if (cells_[k].row == row && cells_[k].col == col) return int(k);
    return kNoCell;
}

int ChainBoard::topColor(int cell) const {
    const auto& groups = cells_[size_t(cell)].groups;
    return groups.empty() ? -1 : groups.back().colorID;
}

int ChainBoard::topCount(int cell) const {
    const auto& groups = cells_[size_t(cell)].groups;
    return groups.empty() ? 0 : groups.back().columnValue;
}

bool ChainBoard::canDrop(int cell) const {
    return cell >= 0 && size_t(cell) < cells_.size() && !cells_[size_t(cell)].locked && !hasStack(cell);
}

bool ChainBoard::isFull() const {
    return std::all_of(cells_.begin(), cells_.end(),
                       [](const ChainCell& c) { return c.locked || !c.groups.empty(); });
}

int ChainBoard::groupCount() const {
    int total = 0;
    for (const ChainCell& c : cells_)
        total += int(c.groups.size());
    return total;
}

// Overwrites the cell's groups without checking it, so callers test canDrop first. Neighbour lists
// are left for the caller to refresh.
void ChainBoard::place(int cell, std::vector<ColumnData> groups) {
    cells_[size_t(cell)].groups = std::move(groups);
    placed_.push_back(cell);
}

void ChainBoard::moveStack(int from, int to) {
    // Without this, the clear below would wipe out a stack moved onto its own cell.
    if (from == to) return;
    cells_[size_t(to)].groups = std::move(cells_[size_t(from)].groups);
    cells_[size_t(from)].groups.clear();
    near_[size_t(from)].clear();
    removePlaced(from);
    placed_.push_back(to);
}

void ChainBoard::refreshNear(int cell) {
    std::vector<int>& list = near_[size_t(cell)];
    list.clear();
    const int colour = topColor(cell);
    // Past this point an empty neighbour cannot match, since its colour is -1.
    if (colour == -1) return;
    for (int other : adjacent_[size_t(cell)])
        if (other != kNoCell && topColor(other) == colour) list.push_back(other);
}

void ChainBoard::refreshAll() {
    for (int cell : placed_)
        refreshNear(cell);
}

std::optional<ChainStep> ChainBoard::nextTransfer() const {
    int best = kNoCell;
    size_t most = 0;
    for (int cell : placed_) {
        const size_t count = near_[size_t(cell)].size();
        // The strict comparison keeps the earliest stack on a tie: list sizes 1, 2, 2 in placement
        // order pick the second stack.
        if (count > most) {
            most = count;
            best = cell;
        }
    }
    if (best == kNoCell) return std::nullopt;
    ChainStep step;
    step.destination = best;
    step.source = near_[size_t(best)].front();
    step.count = topCount(step.source);
    return step;
}

std::optional<ChainStep> ChainBoard::applyTransfer(const ChainStep& step) {
    auto& from = cells_[size_t(step.source)].groups;
    auto& to = cells_[size_t(step.destination)].groups;
    // Covers a source that was emptied after the step was chosen, as hammer can do.
    if (from.empty()) return std::nullopt;
    const ColumnData moved = from.back();
    from.pop_back();
    if (to.empty())
        to.push_back(moved);
    else
        to.back().columnValue += moved.columnValue;
    if (from.empty()) {
        removePlaced(step.source);
        near_[size_t(step.source)].clear();
    }
    // 5 + 4 = 9 cells stay, while 5 + 5 = 10 return a clear. The clear is only reported here; the
    // cells remain until applyClear.
    if (to.back().columnValue <= kClearAbove) return std::nullopt;
    ChainStep clear;
    clear.kind = ChainStep::Kind::Clear;
    clear.destination = step.destination;
    clear.count = to.back().columnValue;
    return clear;
}

void ChainBoard::applyClear(const ChainStep& step) {
    auto& groups = cells_[size_t(step.destination)].groups;
    if (groups.empty()) return;
    currentGoalNumber_ += groups.back().columnValue;
    groups.pop_back();
    if (groups.empty()) {
        near_[size_t(step.destination)].clear();
        // Drops every empty stack from the order, including those a hammer left behind, not just
        // this one.
        removeEmptyPlaced();
    }
}

// With its list empty the cell cannot be chosen to receive, but its neighbours' lists may name it
// until they are refreshed.
void ChainBoard::hammer(int cell) {
    cells_[size_t(cell)].groups.clear();
    near_[size_t(cell)].clear();
}

void ChainBoard::clearAll() {
    for (size_t k = 0; k < cells_.size(); ++k) {
        cells_[k].groups.clear();
        near_[k].clear();
    }
    placed_.clear();
}

void ChainBoard::removePlaced(int cell) {
    // The remaining cells keep their relative order, which nextTransfer relies on to settle ties.
    placed_.erase(std::remove(placed_.begin(), placed_.end(), cell), placed_.end());
}

void ChainBoard::removeEmptyPlaced() {
    placed_.erase(std::remove_if(placed_.begin(), placed_.end(), [this](int c) { return !hasStack(c); }),
                  placed_.end());
}

ChainResult runChain(ChainBoard& board) {
    ChainResult result;
    const int goalBefore = board.currentGoalNumber();
    // Each transfer merges two groups into one, so the chain runs out of steps.
    while (const std::optional<ChainStep> transfer = board.nextTransfer()) {
        result.steps.push_back(*transfer);
        if (const std::optional<ChainStep> clear = board.applyTransfer(*transfer)) {
            result.steps.push_back(*clear);
            board.applyClear(*clear);
            if (board.goalReached()) {
                result.outcome = ChainOutcome::Win;
                break;
            }
        }
        board.refreshAll();
    }
    // A full board loses only after the last possible transfer, because merges may still empty
    // cells; a win takes precedence.
    if (result.outcome != ChainOutcome::Win && board.isFull()) result.outcome = ChainOutcome::Lose;
    result.goalGained = board.currentGoalNumber() - goalBefore;
    return result;
}

ChainResult runDrop(ChainBoard& board, int cell, std::vector<ColumnData> groups) {
    board.place(cell, std::move(groups));
    // Once a chain has run out, the other placed stacks have empty lists, so the dropped stack is
    // the first to receive.
    board.refreshNear(cell);
    return runChain(board);
}

}  // namespace Hexa
