// A repeating scale pulse on a button while it is enabled; disabling it stops the pulse.
//
// Each pulse scales the target (optionalTarget, else its own transform) uniformly from the scale recorded
// at wake to that scale times wiggleScale and back, with fresh random durations (both stretched by
// durationScale), then starts the next pulse. The sequence as a whole is eased in-sine.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class WiggleButton : public engine::Behaviour {
    PP_TYPE(WiggleButton, engine::Behaviour)
  public:
    float wiggleScale = 1.15f;
    engine::TweenHandle tween;
    float originalScale = 1;
    engine::Handle<engine::Transform> optionalTarget;
    float durationScale = 1;

    static void describe(engine::TypeBuilder<WiggleButton>& t);

    // Kills the running pulse and starts a new one.
    void wiggleButton();
    // The next pulse reaches originalScale * (wiggleScale + delta); the running one keeps its target.
    void addWiggleScale(float delta) { wiggleScale += delta; }

  protected:
    void awake() override;
    void onEnable() override { wiggleButton(); }
    void onDisable() override { tween.kill(); }

  private:
    engine::Transform& target() {
        engine::Transform* t = optionalTarget.get();
        return t ? *t : transform();
    }
};
