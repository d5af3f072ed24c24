// At each enabling starts an endless two-leg animation, reporting every value: from `value` to 1 over half
// of `duration`, then from `value` to 0 over the other half (the field itself never changes). A new
// enabling replaces the running animation, so one runs per component; disabling leaves it running.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/util/EventTypes.h"

class TriggerEventWithOscillatedValue : public engine::Behaviour {
    PP_TYPE(TriggerEventWithOscillatedValue, engine::Behaviour)
  public:
    float value = 0;
    float duration = 1;
    FloatEaseValueEvent listeners;

    static void describe(engine::TypeBuilder<TriggerEventWithOscillatedValue>& t);

    // The running animation (none before the first enabling).
    const engine::SequenceHandle& sequence() const { return sequence_; }

  protected:
    void onEnable() override;

  private:
    engine::SequenceHandle sequence_;
};
