// The second phase of the sort autosolver, for a puzzle whose stacks already hold one colour each: it
// tries every assignment of the stacks to the stack positions for one that balances every scale, and
// proposes moving a whole stack into an empty position. The assignments form a tree (stack 0's position
// outermost, positions in order); the search visits its nodes one step at a time, so that its owner can
// spread the e * n! steps over frames. Only balanced assignments are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/balancescale/solvers/SortScalePosition.h"

namespace BalanceScale {

class SortPermutationSearch {
  public:
    SortPermutationSearch(const SortScalePosition& position, SortPreference preference);

    // Visits up to `steps` nodes; true once the whole tree is visited (then `result` holds the answer).
    bool run(long steps);
    bool finished() const { return finished_; }

    // The move from the balanced assignment with the most empty stacks left in place (the first produced
    // among equals), at its first position that receives a non-empty stack from elsewhere into an empty
    // stack; with a preference, only a move of the preferred stack. None until finished.
    SortMove result() const { return result_; }

    int stackCount() const { return n_; }
    long stepsTaken() const { return steps_; }
    long permutationsMade() const { return made_; }
    long permutationsKept() const { return long(keptInPlace_.size()); }
    // Bytes held for the kept assignments.
    size_t keptBytes() const {
        return kept_.capacity() * sizeof(uint16_t) + keptInPlace_.capacity() * sizeof(int);
    }

  private:
    struct ScaleRange {
        int start = 0;
        int leftCount = 0;
        // Right positions that count (spare-box stacks left out).
        int rightCounted = 0;
    };

    void visit();
    void advance();
    void assign(int stack, int position);
    int firstUnused(int from) const;
    bool isBalanced() const;
    void select();

    SortPreference preference_;
    int n_ = 0;
    std::vector<int> totals_;
    std::vector<int> sizes_;
    std::vector<ScaleRange> ranges_;
    // The current path: stack k stands at assigned_[k] for k < depth_.
    std::vector<int> assigned_;
    std::vector<int> stackAt_;
    std::vector<char> used_;
    int depth_ = 0;
    bool finished_ = false;
    long steps_ = 0;
    long made_ = 0;
    // Balanced assignments, n_ entries each (the stack at every position), in production order.
    std::vector<uint16_t> kept_;
    std::vector<int> keptInPlace_;
    SortMove result_;
};

}  // namespace BalanceScale
