// An attention wiggle: while enabled, scales its object to 1.1 over 0.5 s and back, without end.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AlertWiggleButton : public engine::Behaviour {
    PP_TYPE(AlertWiggleButton, engine::Behaviour)
  public:
    static constexpr float kScale = 1.1f;
    static constexpr float kSeconds = 0.5f;

    float upperScale = 1.15f;  // kept for stored templates; the wiggle uses kScale
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<AlertWiggleButton>& t) {
        t.field("upperScale", &AlertWiggleButton::upperScale);
    }

  protected:
    void onEnable() override;
    void onDisable() override { tween.kill(); }
};
