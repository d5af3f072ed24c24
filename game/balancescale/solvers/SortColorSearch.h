// The first phase of the sort autosolver: a depth-limited depth-first search over colour moves (a top run
// onto a stack topped by the same colour, or, when nothing else moves, one move of the first multi-coloured
// stack onto the first empty one) until no stack holds two colours. It answers with the first move of the
// shortest sequence found. Sequences that undo each other are explored like any other: the depth limit,
// the stop rule and the node cap bound the work. The walk can stop after any node and go on later
// (run(steps)), so that its owner spreads it over frames; the answer is the same however it is sliced.
#pragma once

#include <memory>

#include "game/balancescale/solvers/SortScalePosition.h"

namespace BalanceScale {

class SortColorSearch {
  public:
    // A move with more moves than this before it is cut off and recorded as incomplete.
    static constexpr int kMaxDepth = 20;
    // Once a sorted state was found, the search ends when it has visited more nodes than this.
    static constexpr int kStopAfterNodes = 1000;
    // The search ends after this many nodes whatever it found, answering from what it has.
    static constexpr int kNodeCap = 200000;

    struct Result {
        // The first move of the shortest complete sequence (or of the first cut-off one when none is
        // complete), among those that start at the preferred stack when one is given.
        SortMove move;
        // Sequences whose last move leaves every stack single-coloured.
        int completeCount = 0;
        // Moves cut off by the depth limit.
        int incompleteCount = 0;
        // Nodes visited (the root included).
        int iterations = 0;
        // Moves before the last one of the chosen sequence; -1 without a move.
        int depth = -1;
        // The node cap ended the search.
        bool capped = false;

        // Whether the search produced any sequence at all (otherwise the balancing phase runs).
        bool foundAny() const { return completeCount + incompleteCount > 0; }
    };

    SortColorSearch(const SortScalePosition& position, SortPreference preference);
    ~SortColorSearch();
    SortColorSearch(const SortColorSearch&) = delete;
    SortColorSearch& operator=(const SortColorSearch&) = delete;

    // Visits up to `steps` more nodes (at least one); true once the search has ended.
    bool run(long steps);
    bool finished() const;
    // What the search found so far; the answer once finished.
    Result result() const;

    // The whole search at once.
    static Result run(const SortScalePosition& position, SortPreference preference);

  private:
    class Runner;
    std::unique_ptr<Runner> runner_;
};

}  // namespace BalanceScale
