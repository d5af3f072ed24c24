// An independent check of the counting puzzle: whether the values split into a left and a right half of
// equal sum with at most one value set aside, by trying every assignment of every value.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/solvers/CountScaleSolution.h"

namespace balance_test {

inline bool hasBalancedSplit(const std::vector<int>& values) {
    const int n = int(values.size());
    int total = 0;
    for (int v : values)
        total += v;
    // Every subset as the left half; the rest goes right, or all of it but one value.
    for (uint32_t mask = 0; mask < (uint32_t(1) << n); ++mask) {
        int left = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (uint32_t(1) << i)) left += values[size_t(i)];
        if (2 * left == total) return true;
        for (int aside = 0; aside < n; ++aside)
            if (!(mask & (uint32_t(1) << aside)) && 2 * left == total - values[size_t(aside)]) return true;
    }
    return false;
}

// 4 to 14 values of 1 to 9 dealt to left and right; with `withSide` one of them stands on the side.
inline BalanceScale::CountScaleSolution::State randomCountPosition(engine::Random& random, bool withSide) {
    BalanceScale::CountScaleSolution::State s;
    const int count = 4 + random.next(11);
    for (int i = 0; i < count; ++i)
        (random.next(2) == 0 ? s.left : s.right).push_back(1 + random.next(9));
    if (withSide) {
        std::vector<int>& from = s.left.size() >= s.right.size() ? s.left : s.right;
        const size_t at = size_t(random.next(int(from.size())));
        s.side.push_back(from[at]);
        from.erase(from.begin() + long(at));
    }
    return s;
}

inline std::vector<int> allValues(const BalanceScale::CountScaleSolution::State& s) {
    std::vector<int> all = s.left;
    all.insert(all.end(), s.right.begin(), s.right.end());
    all.insert(all.end(), s.side.begin(), s.side.end());
    return all;
}

}  // namespace balance_test
