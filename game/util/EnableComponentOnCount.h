// increment() counts up and enables `component` when the count reaches requiredCount (once, since the
// count only grows; a requiredCount of 0 or below is never reached).
#pragma once

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class EnableComponentOnCount : public engine::Behaviour {
    PP_TYPE(EnableComponentOnCount, engine::Behaviour)
  public:
    int requiredCount = 0;
    int currentCount = 0;
    engine::Handle<engine::Behaviour> component;

    void increment() {
        ++currentCount;
        if (currentCount != requiredCount) return;
        if (engine::Behaviour* target = component.get())
            target->setEnabled(true);
        else
            engine::Log::error("component is not set", this);
    }

    static void describe(engine::TypeBuilder<EnableComponentOnCount>& t) {
        t.field("requiredCount", &EnableComponentOnCount::requiredCount)
            .field("currentCount", &EnableComponentOnCount::currentCount)
            .field("component", &EnableComponentOnCount::component)
            .operation("increment", &EnableComponentOnCount::increment);
    }
};
