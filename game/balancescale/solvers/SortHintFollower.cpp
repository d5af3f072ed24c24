/*
 * Judges positions and plays moves on plain values, alternating the two until a position is solved
 * or the move budget runs out. The colour search picks the move; the permutation search is asked
 * only when the first yields no sequence at all. Moves name stacks by one flat index, resolved
 * here to a stack of some scale.
 */
#include "game/balancescale/solvers/SortHintFollower.h"

#include <algorithm>
#include <vector>

#include "game/balancescale/solvers/SortColorSearch.h"
#include "game/balancescale/solvers/SortPermutationSearch.h"

namespace BalanceScale {

namespace {

constexpr long kSearchSteps = 4096;

// Flat indices run through a scale's left stacks, then its right ones, then the next scale. With 2
// left and 3 right stacks, 6 becomes 4, then 1: the second left stack of the next scale. An index
// past the end gives null.
SortStackValues* stackAt(SortScalePosition& position, int flat) {
    if (flat < 0) return nullptr;
    for (SortScaleValues& scale : position.scales) {
        if (flat < int(scale.left.size())) return &scale.left[size_t(flat)];
        flat -= int(scale.left.size());
        if (flat < int(scale.right.size())) return &scale.right[size_t(flat)];
        flat -= int(scale.right.size());
    }
    return nullptr;
}

}  // namespace

bool SortHintFollower::isSolved(const SortScalePosition& position) {
    for (const SortScaleValues& scale : position.scales) {
        int left = 0, right = 0;
        std::vector<int> leftColors;
        for (const SortStackValues& stack : scale.left)
            for (const SortWeightValue& w : stack) {
                left += w.value;
                leftColors.push_back(w.color);
            }
        // The last phantomStackCount right stacks add no weight, yet their colours are still
        // compared: 3 stacks with 1 phantom count indices 0 and 1 only.
        const size_t counted =
            scale.right.size() - size_t(std::clamp(scale.phantomStackCount, 0, int(scale.right.size())));
        for (size_t i = 0; i < scale.right.size(); ++i)
            for (const SortWeightValue& w : scale.right[i]) {
                if (i < counted) right += w.value;
                if (std::find(leftColors.begin(), leftColors.end(), w.color) != leftColors.end())
                    return false;
            }
        if (left != right || left <= 0) return false;
    }
    return true;
}

SortMove SortHintFollower::nextMove(const SortScalePosition& position) {
    const SortColorSearch::Result sorted = SortColorSearch::run(position, SortPreference::none());
    if (sorted.foundAny()) return sorted.move;
    SortPermutationSearch search(position, SortPreference::none());
    while (!search.run(kSearchSteps)) {
    }
    return search.result();
}

bool SortHintFollower::play(SortScalePosition& position, SortMove move) {
    // On a single stack the loop below would push back each weight it pops and never end.
    if (move.from == move.to) return false;
    SortStackValues* from = stackAt(position, move.from);
    SortStackValues* to = stackAt(position, move.to);
    if (!from || !to || from->empty()) return false;
    const int color = from->back().color;
    if (!to->empty() && to->back().color != color) return false;
    while (!from->empty() && from->back().color == color) {
        to->push_back(from->back());
        from->pop_back();
    }
    return true;
}

// The position is a copy, so the caller's stays unchanged; a refused move ends the attempt early.
bool SortHintFollower::finishes(SortScalePosition position, int maxMoves) {
    for (int moves = 0; moves < maxMoves; ++moves) {
        if (isSolved(position)) return true;
        if (!play(position, nextMove(position))) return false;
    }
    return isSolved(position);
}

}  // namespace BalanceScale
