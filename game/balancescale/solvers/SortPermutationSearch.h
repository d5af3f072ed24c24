// The second phase of the sort autosolver, for a puzzle whose stacks already hold one colour each: it
// tries every assignment of the stacks to the stack positions for one that balances every scale, and
// proposes moving a whole stack into an empty position. The assignments form a tree (stack 0's position
// outermost, positions in order); the search visits its nodes one step at a time, so that its owner can
// spread the e * n! steps over frames. Balanced assignments are judged as they are made, so the search
// holds one best answer, not a list that grows with n!.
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

    // Among the balanced assignments that move a non-empty stack from elsewhere into a position whose
    // stack is empty (with a preference: move the preferred stack), the one with the most empty stacks
    // left in place, the first produced among equals; its first such position gives the move. None until
    // finished.
    SortMove result() const { return finished_ ? result_ : SortMove{}; }

    int stackCount() const { return n_; }
    long stepsTaken() const { return steps_; }
    long permutationsMade() const { return made_; }
    // Balanced assignments among those made.
    long permutationsKept() const { return kept_; }
    // Bytes the search holds, whatever the number of assignments.
    size_t memoryBytes() const {
        const size_t ints =
            totals_.capacity() + sizes_.capacity() + assigned_.capacity() + stackAt_.capacity();
        return sizeof(*this) + ints * sizeof(int) + used_.capacity() +
               ranges_.capacity() * sizeof(ScaleRange);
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
    void judge();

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
    long kept_ = 0;
    // The answer so far: from the first balanced assignment with the most empty stacks left in place
    // among those that offer a move.
    int bestInPlace_ = -1;
    SortMove result_;
};

}  // namespace BalanceScale
