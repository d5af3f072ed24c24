// Every frame measures the distance between two transforms (kept in lastDistance) and fires when it is
// above `distance`: once with fireOnlyOnce, otherwise in every frame in which it is exceeded.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class TriggerEventOnDistanceExceeded : public engine::Behaviour {
    PP_TYPE(TriggerEventOnDistanceExceeded, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> objA;
    engine::Handle<engine::Transform> objB;
    float distance = 0;
    engine::PersistentEvent<> listeners;
    bool fireOnlyOnce = true;
    bool fired = false;
    float lastDistance = 0;

    static void describe(engine::TypeBuilder<TriggerEventOnDistanceExceeded>& t) {
        t.field("objA", &TriggerEventOnDistanceExceeded::objA)
            .field("objB", &TriggerEventOnDistanceExceeded::objB)
            .field("distance", &TriggerEventOnDistanceExceeded::distance)
            .field("listeners", &TriggerEventOnDistanceExceeded::listeners)
            .field("fireOnlyOnce", &TriggerEventOnDistanceExceeded::fireOnlyOnce)
            .field("fired", &TriggerEventOnDistanceExceeded::fired);
    }

  protected:
    void update() override {
        lastDistance = engine::Vector3::distance(objA->position(), objB->position());
        if (lastDistance <= distance || (fired && fireOnlyOnce)) return;
        fired = true;
        listeners.invoke();
    }
};
