// An attention wiggle: while enabled, scales its object to 1.1 over 0.5 s and back, without end.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AlertWiggleButton : public engine::Behaviour {
    PP_TYPE(AlertWiggleButton, engine::Behaviour)
  public:
    static constexpr float kScale = 1.1f;
    static constexpr float kSeconds = 0.5f;

    engine::TweenHandle tween;

  protected:
    void onEnable() override;
    void onDisable() override { tween.kill(); }
};
