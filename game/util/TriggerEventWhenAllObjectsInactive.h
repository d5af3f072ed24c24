// Fires once, in the first frame in which none of its objects is active in the hierarchy (an empty list
// passes). Every element is read in every frame, also once it has fired.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/ListStateScan.h"

class TriggerEventWhenAllObjectsInactive : public engine::Behaviour {
    PP_TYPE(TriggerEventWhenAllObjectsInactive, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> objects;
    engine::PersistentEvent<> listeners;
    bool triggered = false;

    static void describe(engine::TypeBuilder<TriggerEventWhenAllObjectsInactive>& t) {
        t.field("objects", &TriggerEventWhenAllObjectsInactive::objects)
            .field("listeners", &TriggerEventWhenAllObjectsInactive::listeners)
            .field("triggered", &TriggerEventWhenAllObjectsInactive::triggered);
    }

  protected:
    void update() override {
        const bool holds = countActive(objects, resolved_) == 0;
        if (triggered || !holds) return;
        triggered = true;
        listeners.invoke();
    }

  private:
    ResolvedList<engine::GameObject> resolved_;
};
