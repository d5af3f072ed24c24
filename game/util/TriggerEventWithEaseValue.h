// Animates a float from `from` to `to` over `duration` seconds under `ease`, at each enabling and at each
// trigger(), and reports every value through setValue, which eases it again under valueEase unless that
// is linear. An earlier tween is not stopped by a new one; with killTweenOnDisable, disabling kills the
// latest without completing it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/util/EventTypes.h"

class TriggerEventWithEaseValue : public engine::Behaviour {
    PP_TYPE(TriggerEventWithEaseValue, engine::Behaviour)
  public:
    float from = 0;
    float to = 1;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    engine::Ease valueEase = engine::Ease::Linear;
    FloatEaseValueEvent listeners;
    bool killTweenOnDisable = false;
    engine::TweenHandle tween;

    void trigger();
    void setValue(float value);

    static void describe(engine::TypeBuilder<TriggerEventWithEaseValue>& t);

  protected:
    void onEnable() override { trigger(); }
    void onDisable() override;
};
