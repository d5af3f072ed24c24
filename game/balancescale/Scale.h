// One balance scale: its two plates with their weight stacks. This much is what the stacks and weights
// reach: whether black weights are on, and the weight-moved report its controller hears.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace BalanceScale {

class Scale : public engine::Behaviour {
    PP_TYPE_NAMED(Scale, engine::Behaviour, "BalanceScale.Scale")
  public:
    // Raised whenever a stack of the scale gains, loses or clears weights, and when a moving weight counts
    // at its place.
    engine::Event<> weightMovedListeners;
    // Black weights on this scale (the blackWeights feature flag sets it for generated levels).
    bool blackWeights = false;

    static void describe(engine::TypeBuilder<Scale>& t) { t.field("blackWeights", &Scale::blackWeights); }

    bool isBlackWeightsEnabled() const { return blackWeights; }
    void handleWeightMoved() { weightMovedListeners.invoke(); }
};

}  // namespace BalanceScale
