/*
 * trigger starts a tween that hands each value to setValue, where the listeners are invoked.
 * Calling setValue directly takes the same path without a tween.
 */
#include "game/util/TriggerEventWithEaseValue.h"

#include "engine/tween/ease.h"

void TriggerEventWithEaseValue::describe(engine::TypeBuilder<TriggerEventWithEaseValue>& t) {
    t.field("from", &TriggerEventWithEaseValue::from)
        .field("to", &TriggerEventWithEaseValue::to)
        .field("duration", &TriggerEventWithEaseValue::duration)
        .field("ease", &TriggerEventWithEaseValue::ease)
        .field("valueEase", &TriggerEventWithEaseValue::valueEase)
        .field("listeners", &TriggerEventWithEaseValue::listeners)
        .field("killTweenOnDisable", &TriggerEventWithEaseValue::killTweenOnDisable)
        .operation("trigger", &TriggerEventWithEaseValue::trigger)
        .operation("setValue", &TriggerEventWithEaseValue::setValue);
}

void TriggerEventWithEaseValue::trigger() {
    tween = engine::Tweens::toValue(from, to, duration, [this](float v) { setValue(v); });
    tween.setEase(ease).setTarget(this);
}

void TriggerEventWithEaseValue::setValue(float value) {
    // Linear passes the value through untouched rather than through easedValue. For other eases
    // the incoming value is both the second and the last argument, and `from` takes no part.
    if (valueEase != engine::Ease::Linear) value = engine::easedValue(valueEase, value, to, value);
    listeners.invoke(value);
}

void TriggerEventWithEaseValue::onDisable() {
    if (!killTweenOnDisable) return;
    tween.kill();
    // Dropping the handle keeps a later disable from acting on the tween already killed.
    tween = {};
}

PP_TYPE_IMPL(TriggerEventWithEaseValue)
