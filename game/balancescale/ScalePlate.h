// One plate of a scale, holding weight stacks. A stack reports every change of its content here; the
// plate passes it on to its scale.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/Scale.h"

namespace BalanceScale {

class WeightStack;

class ScalePlate : public engine::Behaviour {
    PP_TYPE_NAMED(ScalePlate, engine::Behaviour, "BalanceScale.ScalePlate")
  public:
    // The owning scale; the nearest one at or above the plate when not set.
    engine::Handle<Scale> scale;

    static void describe(engine::TypeBuilder<ScalePlate>& t) { t.field("scale", &ScalePlate::scale); }

    Scale* getScale();
    void handleWeightMoved(WeightStack* stack);
};

}  // namespace BalanceScale
