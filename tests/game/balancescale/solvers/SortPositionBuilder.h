// Sort positions written compactly for tests: a stack is a string of colour letters each followed by a
// one-digit value, bottom first ("r2b1": a red 2 under a blue 1; "" an empty stack).
#pragma once

#include <string>
#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/solvers/SortScalePosition.h"

namespace balance_test {

inline BalanceScale::SortStackValues stackOf(const std::string& text) {
    BalanceScale::SortStackValues out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back({text[i] - 'a', text[i + 1] - '0'});
    return out;
}

inline BalanceScale::SortScaleValues scaleOf(const std::vector<std::string>& left,
                                             const std::vector<std::string>& right, int phantoms = 0) {
    BalanceScale::SortScaleValues s;
    for (const std::string& t : left)
        s.left.push_back(stackOf(t));
    for (const std::string& t : right)
        s.right.push_back(stackOf(t));
    s.phantomStackCount = phantoms;
    return s;
}

inline BalanceScale::SortScalePosition positionOf(std::vector<BalanceScale::SortScaleValues> scales) {
    return {std::move(scales)};
}

// A random position: 1 or 2 scales of 1 to 3 stacks a plate, up to `maxStacks` in all, 2 to 4 colours,
// values 1 to 5, each stack 0 to 4 weights high.
inline BalanceScale::SortScalePosition randomPosition(engine::Random& random, int maxStacks = 7) {
    BalanceScale::SortScalePosition p;
    const int scales = 1 + random.next(2);
    const int colors = 2 + random.next(3);
    int stacks = 0;
    for (int s = 0; s < scales; ++s) {
        BalanceScale::SortScaleValues scale;
        for (int side = 0; side < 2; ++side) {
            const int count = 1 + random.next(3);
            for (int k = 0; k < count && stacks < maxStacks; ++k, ++stacks) {
                BalanceScale::SortStackValues stack;
                const int height = random.next(5);
                for (int h = 0; h < height; ++h)
                    stack.push_back({random.next(colors), 1 + random.next(5)});
                (side == 0 ? scale.left : scale.right).push_back(std::move(stack));
            }
        }
        p.scales.push_back(std::move(scale));
    }
    return p;
}

// A colour-sorted random position: the same scales, each stack empty (one in three) or 1 to 3 weights
// of a colour no other stack has.
inline BalanceScale::SortScalePosition randomSortedPosition(engine::Random& random, int maxStacks = 7) {
    BalanceScale::SortScalePosition p;
    const int scales = 1 + random.next(2);
    int stacks = 0;
    for (int s = 0; s < scales; ++s) {
        BalanceScale::SortScaleValues scale;
        for (int side = 0; side < 2; ++side) {
            const int count = 1 + random.next(3);
            for (int k = 0; k < count && stacks < maxStacks; ++k, ++stacks) {
                BalanceScale::SortStackValues stack;
                const int height = random.next(3) == 0 ? 0 : 1 + random.next(3);
                for (int h = 0; h < height; ++h)
                    stack.push_back({stacks, 1 + random.next(4)});
                (side == 0 ? scale.left : scale.right).push_back(std::move(stack));
            }
        }
        p.scales.push_back(std::move(scale));
    }
    return p;
}

}  // namespace balance_test
