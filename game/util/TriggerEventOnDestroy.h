// Invokes its listeners when it is destroyed, also with its object.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class TriggerEventOnDestroy : public engine::Behaviour {
    PP_TYPE(TriggerEventOnDestroy, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;

    static void describe(engine::TypeBuilder<TriggerEventOnDestroy>& t) {
        t.field("listeners", &TriggerEventOnDestroy::listeners);
    }

  protected:
    void onDestroy() override { listeners.invoke(); }
};
