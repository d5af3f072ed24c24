// The scale hint of count levels: the count autosolver (added to the hint's object when missing) names
// the weight to move and the stack to put it on. The autosolver keeps its plan while the player follows
// it, so the hint guides through one solution and plans anew only when a move leaves it.
#pragma once

#include "engine/scene/handle.h"
#include "game/balancescale/hints/ScaleHint.h"

namespace BalanceScale {

class CountScaleAutosolver;
class Weight;
class WeightStack;

class CountScaleHint : public ScaleHint {
    PP_TYPE_NAMED(CountScaleHint, ScaleHint, "BalanceScale.CountScaleHint")
  public:
    engine::Handle<CountScaleAutosolver> autosolver;
    engine::Handle<Weight> expectedWeightToMove;
    engine::Handle<Weight> fromWeight;
    engine::Handle<WeightStack> toStack;

    CountScaleHint() { showHand = true; }
    static void describe(engine::TypeBuilder<CountScaleHint>& t);

    void handleScaleFocusChanged() override;
    void handleScaleWeightMoved() override;

  protected:
    engine::Task doGetFromTo() override;
};

}  // namespace BalanceScale
