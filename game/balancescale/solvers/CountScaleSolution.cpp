/*
 * Replays and filters the moves of a solution on plain value lists. Validation runs the moves
 * through apply on the starting position, compares the outcome with the target and then puts both
 * states back.
 */
#include "game/balancescale/solvers/CountScaleSolution.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "game/balancescale/solvers/CountScaleUtils.h"

namespace BalanceScale {

bool CountScaleSolution::State::sameValuesAs(const State& other) const {
    // Duplicates count: 3, 3, 5 differs from 3, 5, 5.
    return CountScaleUtils::areListsEqualIgnoringOrder(left, other.left) &&
           CountScaleUtils::areListsEqualIgnoringOrder(right, other.right) &&
           CountScaleUtils::areListsEqualIgnoringOrder(side, other.side);
}

bool CountScaleSolution::apply(const Move& move) {
    std::vector<int>& from = jumbled.getListByIndex(move.fromStackIndex);
    std::vector<int>& to = jumbled.getListByIndex(move.toStackIndex);
    const auto at = std::find(from.begin(), from.end(), move.weight);
    if (at == from.end()) {
        engine::Log::error("Assertion error! Weight not found in from " + std::to_string(move.weight));
        return false;
    }
    // Erasing comes before appending: if both indexes name the same list, appending first could
    // invalidate the iterator.
    from.erase(at);
    to.push_back(move.weight);
    return true;
}

bool CountScaleSolution::validate() {
    const State jumbledCopy = jumbled.clone();
    const State balancedCopy = balanced.clone();
    // The order matters, since a value may cross the right plate on its way to the side and its
    // second move needs the first. A move that fails is logged and the rest still run.
    for (const Move& move : moves)
        apply(move);
    const bool equal = jumbled.sameValuesAs(balanced);
    if (!equal) engine::Log::error("Count scale solution equality validation failed after applying moves!");
    jumbled = jumbledCopy;
    balanced = balancedCopy;
    return equal;
}

std::vector<CountScaleSolution::Move> CountScaleSolution::getFromStackMoves(int index) const {
    std::vector<Move> out;
    // The index is compared as stored: 3 finds no move recorded with 2, although getListByIndex
    // treats both as the side.
    for (const Move& m : moves)
        if (m.fromStackIndex == index) out.push_back(m);
    return out;
}

std::vector<CountScaleSolution::Move> CountScaleSolution::getToStackMoves(int index) const {
    std::vector<Move> out;
    for (const Move& m : moves)
        if (m.toStackIndex == index) out.push_back(m);
    return out;
}

std::vector<int> CountScaleSolution::getFromToStackMoves(int fromStack, int toStack) const {
    std::vector<int> out;
    for (const Move& m : moves)
        if (m.fromStackIndex == fromStack && m.toStackIndex == toStack) out.push_back(m.weight);
    return out;
}

}  // namespace BalanceScale
