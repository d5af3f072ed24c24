// A developer panel over one scale: its add buttons put a sized count weight on the stack at `stackIndex`
// and re-tilt the scale; the remove buttons do nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/WeightSize.h"
#include "game/util/DebugActionButtonHolder.h"

namespace BalanceScale {

class PredefinedWeight;
class Scale;

class ScaleDebugger : public engine::Behaviour, public DebugActionButtonHolder {
    PP_TYPE_NAMED(ScaleDebugger, engine::Behaviour, "BalanceScale.ScaleDebugger")
  public:
    engine::Handle<Scale> scale;
    DebugActionButton addSmall;
    DebugActionButton addMedium;
    DebugActionButton addBig;
    DebugActionButton removeSmall;
    DebugActionButton removeMedium;
    DebugActionButton removeBig;
    // Into the scale's left-plate stacks followed by its right-plate stacks.
    int stackIndex = 0;

    static void describe(engine::TypeBuilder<ScaleDebugger>& t);

    void handleDebugButtonPressed(const DebugActionButton& property) override;
    // A count weight of that size class placed on the chosen stack without animation; none (and nothing
    // made) without a scale, a stack at `stackIndex`, a weight template or a table kind of that size.
    PredefinedWeight* addWeight(WeightSize size);
};

}  // namespace BalanceScale
