// The sort puzzle as plain values, for the sort searches: per scale the stacks of its left and right plate
// (each bottom first, every weight a colour number and a value) and how many spare-box stacks end its
// right plate. Stacks are numbered scale by scale, left plate then right plate: the "flat" order in which
// moves name them.
#pragma once

#include <vector>

namespace BalanceScale {

struct SortWeightValue {
    // Weights of one colour share the number.
    int color = 0;
    int value = 0;
};

using SortStackValues = std::vector<SortWeightValue>;

struct SortScaleValues {
    std::vector<SortStackValues> left;
    std::vector<SortStackValues> right;
    // The last this many stacks of the right plate are spare-box stacks: they never count in the balance.
    int phantomStackCount = 0;
};

struct SortScalePosition {
    std::vector<SortScaleValues> scales;

    // Every stack in flat order.
    std::vector<SortStackValues> flatStacks() const {
        std::vector<SortStackValues> out;
        for (const SortScaleValues& scale : scales) {
            out.insert(out.end(), scale.left.begin(), scale.left.end());
            out.insert(out.end(), scale.right.begin(), scale.right.end());
        }
        return out;
    }
};

// A move of a top run from one stack to another, by flat index; -1 for none.
struct SortMove {
    int from = -1;
    int to = -1;

    bool valid() const { return from >= 0 && to >= 0; }
    bool operator==(const SortMove&) const = default;
};

// The stack a preferred (focused) weight stands on: none, or a flat index (-1 when it stands on no stack
// of the position, which then prefers a stack that starts no move).
struct SortPreference {
    bool given = false;
    int stack = -1;

    static SortPreference none() { return {}; }
    static SortPreference onStack(int flatIndex) { return {true, flatIndex}; }
};

}  // namespace BalanceScale
