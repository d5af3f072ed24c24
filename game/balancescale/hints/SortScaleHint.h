// The scale hint of sort levels: the sort autosolver (added to the hint's object when missing) names the
// stack to take the top run from and the stack to put it on. The bubbles stand over the top weights of
// those stacks (over the stack itself when it is empty).
#pragma once

#include "engine/scene/handle.h"
#include "game/balancescale/hints/ScaleHint.h"

namespace BalanceScale {

class SortScaleAutosolver;
class Weight;
class WeightStack;

class SortScaleHint : public ScaleHint {
    PP_TYPE_NAMED(SortScaleHint, ScaleHint, "BalanceScale.SortScaleHint")
  public:
    engine::Handle<WeightStack> fromStack;
    engine::Handle<WeightStack> toStack;
    engine::Handle<SortScaleAutosolver> autosolver;
    engine::Handle<Weight> expectedWeightToMove;

    SortScaleHint() { showHand = true; }
    static void describe(engine::TypeBuilder<SortScaleHint>& t);

    engine::Transform* getTapToSelectTarget() override;
    engine::Transform* getTapToMoveTarget() override;
    void handleScaleFocusChanged() override;
    void handleScaleWeightMoved() override;

  protected:
    engine::Task doGetFromTo() override;
};

}  // namespace BalanceScale
