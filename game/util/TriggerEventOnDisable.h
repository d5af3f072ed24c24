// Invokes its listeners each time it is disabled or its object deactivated (and before destruction).
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class TriggerEventOnDisable : public engine::Behaviour {
    PP_TYPE(TriggerEventOnDisable, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;

    static void describe(engine::TypeBuilder<TriggerEventOnDisable>& t) {
        t.field("listeners", &TriggerEventOnDisable::listeners);
    }

  protected:
    void onDisable() override { listeners.invoke(); }
};
