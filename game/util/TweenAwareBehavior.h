// Base of components that own tweens: tweens registered here are killed when the component is disabled
// (which includes its object being deactivated or destroyed), so none outlives the component's active life.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class TweenAwareBehavior : public engine::Behaviour {
    PP_TYPE(TweenAwareBehavior, engine::Behaviour)
  public:
    // Every tween registered and not killed through killTween; finished ones read as inactive.
    std::vector<engine::TweenHandle> tweens;

    // Adds the tween to the list and returns it.
    engine::TweenHandle registerTween(engine::TweenHandle tween);
    // A new empty sequence, already registered.
    engine::SequenceHandle DOSequence();
    // Kills the tween where it is (no completion) and forgets it; an empty handle does nothing.
    void killTween(engine::TweenHandle tween);

  protected:
    void onDisable() override;
};
