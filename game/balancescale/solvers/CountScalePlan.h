// The count autosolver's memory between moves: one solution, kept while the position is the one it
// expects or one of its remaining moves away from it, so that every move played along the plan leaves
// the rest of it as it was. Any other position plans anew: planning after every move could swap the
// target's halves and lead the player back and forth.
#pragma once

#include <optional>
#include <vector>

#include "game/balancescale/solvers/CountScaleSolution.h"

namespace BalanceScale {

class CountScalePlan {
  public:
    // A focused weight: its value and the stack it stands on (0 left, 1 right, 2 side, -1 elsewhere).
    struct Preference {
        int weight = 0;
        int stackIndex = -1;
    };

    // The next move from `position`: with a preference, the first remaining move of that value out of
    // that stack, else the first remaining move. None when no solution exists or the position is balanced.
    std::optional<CountScaleSolution::Move> nextMove(const CountScaleSolution::State& position,
                                                     std::optional<Preference> preference);
    void clear();

    bool hasPlan() const { return solution_.has_value(); }
    // The solution as planned (its moves all of them, played or not).
    const CountScaleSolution* solution() const { return solution_ ? &*solution_ : nullptr; }
    const std::vector<CountScaleSolution::Move>& remainingMoves() const { return remaining_; }
    // How many times a position made it plan anew (a solution was computed).
    int planCount() const { return planCount_; }

  private:
    bool follows(const CountScaleSolution::State& position);
    bool plan(const CountScaleSolution::State& position);

    std::optional<CountScaleSolution> solution_;
    CountScaleSolution::State expected_;
    std::vector<CountScaleSolution::Move> remaining_;
    int planCount_ = 0;
};

}  // namespace BalanceScale
