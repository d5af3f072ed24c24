// The counting puzzle's next good move as a concrete weight and target stack. It reads the values of the
// level's count scale (left plate stack, right plate stack, spare-box stack) and asks its plan
// (CountScalePlan), which keeps one solution while the moves played follow it. The answer stays in
// `fromWeight` and `toStack`, both none when there is no move.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/balancescale/solvers/CountScalePlan.h"

namespace BalanceScale {

class CountScaleController;
class Weight;
class WeightStack;

class CountScaleAutosolver : public engine::Behaviour {
    PP_TYPE_NAMED(CountScaleAutosolver, engine::Behaviour, "BalanceScale.CountScaleAutosolver")
  public:
    engine::Handle<Weight> fromWeight;
    engine::Handle<WeightStack> toStack;

    static void describe(engine::TypeBuilder<CountScaleAutosolver>&) {}

    // Starts doAutosolve on this component.
    void autosolveNextMove();
    // Finds one move (for the focused weight when there is one) and plays it through the controller.
    engine::Task doAutosolve();
    // Fills fromWeight and toStack within the frame it starts.
    engine::Task doGetBestMove(engine::Handle<Weight> preferredWeight);
    // The same, as a plain call.
    void findBestMove(Weight* preferredWeight);
    // In the stack at `fromStackIndex`, the first weight (bottom first) of that value becomes fromWeight
    // and the stack at `toStackIndex` becomes toStack; false (both none) when either is missing.
    bool moveWeightByValue(int weightValue, int fromStackIndex, int toStackIndex);

    const CountScalePlan& plan() const { return plan_; }
    // The level's count controller, none when the level has another kind.
    CountScaleController* findController() const;

  private:
    std::vector<WeightStack*> currentStacks() const;

    CountScalePlan plan_;
};

}  // namespace BalanceScale
