// Passes a float on to its listeners raised to minValue, then lowered to maxValue (so with minValue above
// maxValue everything comes out as maxValue). The listeners are the progress system's float event.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class ClampFloatEvent : public engine::Behaviour {
    PP_TYPE(ClampFloatEvent, engine::Behaviour)
  public:
    engine::PersistentEvent<float> listeners;
    float minValue = 0;
    float maxValue = 1;

    void trigger(float value) {
        if (value < minValue) value = minValue;
        if (value > maxValue) value = maxValue;
        listeners.invoke(value);
    }

    static void describe(engine::TypeBuilder<ClampFloatEvent>& t) {
        t.field("listeners", &ClampFloatEvent::listeners)
            .field("minValue", &ClampFloatEvent::minValue)
            .field("maxValue", &ClampFloatEvent::maxValue)
            .operation("trigger", &ClampFloatEvent::trigger);
    }
};
