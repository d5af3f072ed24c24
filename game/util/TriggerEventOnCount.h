// Counts increment calls and invokes its listeners when the count reaches `count` (only then: a count of
// 0 never fires).
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class TriggerEventOnCount : public engine::Behaviour {
    PP_TYPE(TriggerEventOnCount, engine::Behaviour)
  public:
    int count = 0;
    int currentCount = 0;
    engine::PersistentEvent<> listeners;

    void increment() {
        ++currentCount;
        if (currentCount == count) listeners.invoke();
    }

    static void describe(engine::TypeBuilder<TriggerEventOnCount>& t) {
        t.field("count", &TriggerEventOnCount::count)
            .field("currentCount", &TriggerEventOnCount::currentCount)
            .field("listeners", &TriggerEventOnCount::listeners)
            .operation("increment", &TriggerEventOnCount::increment);
    }
};
