/*
 * Enabling builds a looping sequence of two tweens that share one reporting callback.
 */
#include "game/util/TriggerEventWithOscillatedValue.h"

void TriggerEventWithOscillatedValue::describe(engine::TypeBuilder<TriggerEventWithOscillatedValue>& t) {
    t.field("value", &TriggerEventWithOscillatedValue::value)
        .field("duration", &TriggerEventWithOscillatedValue::duration)
        .field("listeners", &TriggerEventWithOscillatedValue::listeners);
}

void TriggerEventWithOscillatedValue::onEnable() {
    // Without this, enabling again would leave two sequences reporting to the same listeners.
    sequence_.kill();
    const float half = duration / 2;
    auto report = [this](float v) { listeners.invoke(v); };
    sequence_ = engine::Tweens::sequence();
    // With value 0.25 and duration 2, one second rises from 0.25 to 1, then the next starts back
    // at 0.25 and falls to 0.
    sequence_.append(engine::Tweens::toValue(value, 1, half, report))
        .append(engine::Tweens::toValue(value, 0, half, report))
        .setLoops(-1)
        .setTarget(this);
}

PP_TYPE_IMPL(TriggerEventWithOscillatedValue)
