/*
 * Hands out the moves of one computed solution while the player keeps to it. Each request first
 * matches the position against the expected one, ticking off a played move, and computes a new
 * solution only when that fails or no moves are left.
 */
#include "game/balancescale/solvers/CountScalePlan.h"

#include <algorithm>

#include "game/balancescale/solvers/CountScaleUtils.h"

namespace BalanceScale {

namespace {

// Moves one value inside `state`; false when the source lacks it.
bool applyTo(CountScaleSolution::State& state, const CountScaleSolution::Move& move) {
    std::vector<int>& from = state.getListByIndex(move.fromStackIndex);
    const auto at = std::find(from.begin(), from.end(), move.weight);
    if (at == from.end()) return false;
    from.erase(at);
    state.getListByIndex(move.toStackIndex).push_back(move.weight);
    return true;
}

}  // namespace

void CountScalePlan::clear() {
    // The plan count is left alone, so it keeps running across resets.
    solution_.reset();
    remaining_.clear();
    expected_ = {};
}

// With 3 and 5 left, 2 right and a remaining move of 3 from 0 to 1, a position of 5 against 2 and
// 3 matches: the move is dropped and the position becomes the expected one. Two moves played
// between calls do not match.
bool CountScalePlan::follows(const CountScaleSolution::State& position) {
    if (!solution_) return false;
    if (position.sameValuesAs(expected_)) return true;
    for (size_t i = 0; i < remaining_.size(); ++i) {
        // Each candidate is tried on a fresh copy, so a failed one leaves expected_ untouched.
        CountScaleSolution::State next = expected_;
        if (applyTo(next, remaining_[i]) && position.sameValuesAs(next)) {
            remaining_.erase(remaining_.begin() + long(i));
            expected_ = position;
            return true;
        }
    }
    return false;
}

bool CountScalePlan::plan(const CountScaleSolution::State& position) {
    clear();
    // Counted before solving, so positions without a solution count too.
    ++planCount_;
    solution_ = CountScaleUtils::getSolutionMoves(position.left, position.right, position.side);
    if (!solution_) return false;
    remaining_ = solution_->moves;
    expected_ = position;
    return true;
}

std::optional<CountScaleSolution::Move> CountScalePlan::nextMove(const CountScaleSolution::State& position,
                                                                 std::optional<Preference> preference) {
    // A finished plan whose last move did not balance the scale is planned again.
    if (!follows(position) || remaining_.empty()) {
        if (!plan(position)) return std::nullopt;
    }
    if (remaining_.empty()) return std::nullopt;
    if (preference)
        for (const CountScaleSolution::Move& m : remaining_)
            if (m.weight == preference->weight && m.fromStackIndex == preference->stackIndex) return m;
    return remaining_.front();
}

}  // namespace BalanceScale
