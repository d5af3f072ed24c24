/*
 * Tries assignments of stacks to positions in lexicographic order, one tree node per step, and
 * derives a move from those whose plates balance. The current path lives in members (depth_,
 * assigned_ and its inverse stackAt_, used_), so a run can stop after any step and the next one
 * resumes there. A visit must come before the advance, which moves on to the next node.
 */
#include "game/balancescale/solvers/SortPermutationSearch.h"

#include <algorithm>

namespace BalanceScale {

SortPermutationSearch::SortPermutationSearch(const SortScalePosition& position, SortPreference preference)
    : preference_(preference) {
    int start = 0;
    for (const SortScaleValues& scale : position.scales) {
        const int left = int(scale.left.size());
        const int right = int(scale.right.size());
        // Phantom stacks at the right end are left out of the sum but still take up positions, so
        // start moves past them too: 3 right stacks with 1 phantom count 2.
        ranges_.push_back({start, left, std::max(0, right - std::max(0, scale.phantomStackCount))});
        start += left + right;
    }
    for (const SortStackValues& stack : position.flatStacks()) {
        int total = 0;
        for (const SortWeightValue& w : stack)
            total += w.value;
        totals_.push_back(total);
        sizes_.push_back(int(stack.size()));
    }
    n_ = int(totals_.size());
    assigned_.assign(n_, -1);
    stackAt_.assign(n_, -1);
    used_.assign(n_, 0);
}

bool SortPermutationSearch::run(long steps) {
    while (steps-- > 0 && !finished_) {
        visit();
        advance();
    }
    return finished_;
}

void SortPermutationSearch::visit() {
    ++steps_;
    if (depth_ < n_) return;
    ++made_;
    if (isBalanced()) judge();
}

// Goes deeper with the lowest free position, or backtracks from a full assignment. With 3 stacks,
// 0,1,2 frees positions 2 and 1, puts stack 1 on 2, and the next step completes 0,2,1.
void SortPermutationSearch::advance() {
    if (depth_ < n_) {
        assign(depth_, firstUnused(0));
        ++depth_;
        return;
    }
    while (depth_ > 0) {
        --depth_;
        const int p = assigned_[depth_];
        used_[p] = 0;
        stackAt_[p] = -1;
        const int q = firstUnused(p + 1);
        if (q < n_) {
            assign(depth_, q);
            ++depth_;
            return;
        }
    }
    finished_ = true;
}

void SortPermutationSearch::assign(int stack, int position) {
    assigned_[stack] = position;
    stackAt_[position] = stack;
    used_[position] = 1;
}

int SortPermutationSearch::firstUnused(int from) const {
    int p = from;
    while (p < n_ && used_[p])
        ++p;
    return p;
}

// Needs a full assignment, since stackAt_ holds -1 for free positions.
bool SortPermutationSearch::isBalanced() const {
    for (const ScaleRange& r : ranges_) {
        int left = 0, right = 0;
        for (int p = r.start; p < r.start + r.leftCount; ++p)
            left += totals_[stackAt_[p]];
        for (int p = r.start + r.leftCount; p < r.start + r.leftCount + r.rightCounted; ++p)
            right += totals_[stackAt_[p]];
        if (left != right) return false;
    }
    return true;
}

// The kept assignments ordered by empty stacks in place (most first, production order among equals),
// the answer is the first usable position of the first one that has one: a later assignment only
// replaces the answer with strictly more empty stacks in place.
void SortPermutationSearch::judge() {
    ++kept_;
    int inPlace = 0;
    for (int i = 0; i < n_; ++i)
        if (stackAt_[size_t(i)] == i && sizes_[size_t(i)] == 0) ++inPlace;
    // The bar rises only when a move is found below, so an assignment without a usable one never
    // blocks later ones.
    if (inPlace <= bestInPlace_) return;
    for (int index = 0; index < n_; ++index) {
        const int s = stackAt_[size_t(index)];
        if (preference_.given && s != preference_.stack) continue;
        // The stack must hold weights and its new position must be empty at present. With sizes 2
        // and 0 swapped, index 0 is skipped and index 1 gives the move from 0 to 1.
        if (index != s && sizes_[size_t(s)] > 0 && sizes_[size_t(index)] == 0) {
            result_ = {s, index};
            bestInPlace_ = inPlace;
            return;
        }
    }
}

}  // namespace BalanceScale
