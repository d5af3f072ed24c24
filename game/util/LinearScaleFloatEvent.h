// Passes a float on to its listeners mapped to a + b * value.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

// Sits between a float source and its listeners: trigger() takes the value, rescales it and
// invokes the listeners at once. The defaults, a 0 and b 1, pass it on unchanged.
class LinearScaleFloatEvent : public engine::Behaviour {
    PP_TYPE(LinearScaleFloatEvent, engine::Behaviour)
  public:
    engine::PersistentEvent<float> listeners;
    float a = 0;
    float b = 1;

    // With a 1 and b -1, an input of 0.25 reaches the listeners as 0.75.
    void trigger(float value) { listeners.invoke(a + b * value); }

    static void describe(engine::TypeBuilder<LinearScaleFloatEvent>& t) {
        t.field("listeners", &LinearScaleFloatEvent::listeners)
            .field("a", &LinearScaleFloatEvent::a)
            .field("b", &LinearScaleFloatEvent::b)
            .operation("trigger", &LinearScaleFloatEvent::trigger);
    }
};
