// Plays the sort autosolver's answers on plain values, as a player pressing the hint button after every
// move would: the colour search's move, else the balancing search's (run to its end).
#pragma once

#include "game/balancescale/solvers/SortScalePosition.h"

namespace BalanceScale {

struct SortHintFollower {
    // Every scale carries equal totals above 0 on its plates (spare-box stacks not counted) and no colour
    // stands on both plates of a scale.
    static bool isSolved(const SortScalePosition& position);
    // The autosolver's next move; none when it has none.
    static SortMove nextMove(const SortScalePosition& position);
    // Moves the top run of `move.from` onto `move.to`; false (and nothing moved) for a move the rules
    // refuse.
    static bool play(SortScalePosition& position, SortMove move);
    // Follows the hints from `position`: true once solved within `maxMoves` moves.
    static bool finishes(SortScalePosition position, int maxMoves);
};

}  // namespace BalanceScale
