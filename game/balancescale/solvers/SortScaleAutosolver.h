// The sort puzzle's next good move: which stack to take the top colour run from and where to put it. It
// reads the controller's scales into plain values and searches those, never the scene: first for colour
// moves (SortColorSearch), and when the stacks are already one colour each and nothing moves, for a
// balancing assignment of whole stacks to positions (SortPermutationSearch). Both searches are spread over
// frames, `maxIterationsPerFrame` + 1 nodes or steps a frame; an answer found over several frames is
// dropped when the scales changed meanwhile. The answer stays in `from` and `to`, both none when there is
// no move. A request while a search runs is ignored.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/balancescale/solvers/SortColorSearch.h"
#include "game/balancescale/solvers/SortScalePosition.h"

namespace BalanceScale {

class ScaleController;
class Weight;
class WeightStack;

class SortScaleAutosolver : public engine::Behaviour {
    PP_TYPE_NAMED(SortScaleAutosolver, engine::Behaviour, "BalanceScale.SortScaleAutosolver")
  public:
    static constexpr int kDefaultMaxIterationsPerFrame = 1000;

    // Set by the creator, or by doAutosolve from the enclosing level.
    engine::Handle<ScaleController> scaleController;
    int maxIterationsPerFrame = kDefaultMaxIterationsPerFrame;
    // Nodes visited by the colour search, or balancing steps since the last frame wait.
    int iterationIndex = 0;
    // Frame waits of the colour search, then of the balancing search when it runs.
    int totalIterationCount = 0;
    engine::Handle<WeightStack> from;
    engine::Handle<WeightStack> to;

    // What the last search did.
    SortColorSearch::Result lastColorSearch;
    long lastPermutationsMade = 0;
    long lastPermutationsKept = 0;

    static void describe(engine::TypeBuilder<SortScaleAutosolver>& t);

    // Starts doAutosolve on this component.
    void autosolveNextMove();
    // Finds one move for the focused weight of the level's sort controller and plays it.
    engine::Task doAutosolve();
    // Fills `from` and `to`; the caller awaits the task and then reads them. With a preferred weight
    // only a move out of its stack is answered.
    engine::Task doGetBestMove(engine::Handle<Weight> preferredWeight);
    bool isSearching() const { return *searching_; }

    // The controller's scales as values, and the scene stacks in the same flat order.
    static SortScalePosition readPosition(const ScaleController& controller,
                                          std::vector<WeightStack*>* stacks);

  private:
    // Whether the controller still holds `position` in the same stacks (logged when not).
    bool stillSearched(const SortScalePosition& position,
                       const std::vector<engine::Handle<WeightStack>>& stacks);
    // Shared with a running search's guard, which clears it however the search ends.
    std::shared_ptr<bool> searching_ = std::make_shared<bool>(false);
};

}  // namespace BalanceScale
