// A counting puzzle's way to balance: the starting position, the balanced target and the single-weight
// moves that lead from one to the other. Stack indexes: 0 the left plate, 1 the right plate, 2 the side
// (spare box); any index other than 0 and 1 names the side.
#pragma once

#include <vector>

namespace BalanceScale {

struct CountScaleSolution {
    struct Move {
        int fromStackIndex = 0;
        int toStackIndex = 0;
        // The value moved.
        int weight = 0;

        bool operator==(const Move&) const = default;
    };

    struct State {
        std::vector<int> left;
        std::vector<int> right;
        std::vector<int> side;

        State clone() const { return *this; }
        std::vector<int>& getListByIndex(int index) { return index == 0 ? left : index == 1 ? right : side; }
        const std::vector<int>& getListByIndex(int index) const {
            return index == 0 ? left : index == 1 ? right : side;
        }
        // The same values on each of the three lists, in any order.
        bool sameValuesAs(const State& other) const;
    };

    std::vector<Move> moves;
    State jumbled;
    State balanced;

    // Moves one value inside `jumbled`; a value missing from the source is logged as an error and moves
    // nothing. Returns whether it moved.
    bool apply(const Move& move);
    // Whether the moves turn `jumbled` into `balanced` (logged as an error when not); the solution is
    // left unchanged.
    bool validate();

    std::vector<Move> getFromStackMoves(int index) const;
    std::vector<Move> getToStackMoves(int index) const;
    // The values of the moves with exactly these two indexes, in order.
    std::vector<int> getFromToStackMoves(int fromStack, int toStack) const;
};

}  // namespace BalanceScale
