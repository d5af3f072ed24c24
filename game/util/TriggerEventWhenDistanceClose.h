// Every frame, until it has fired once, measures the distance from objA to optionalVicinityTarget (or
// objB), leaving out the ignored axes, and fires when it is below `distance`; pickUp fires without
// measuring.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

// Watches the gap between two transforms and fires a single time once it is short enough. The
// frame check and pickUp share the pickedUp flag: whichever fires first sets it, which ends the
// measuring and makes later pickUp calls do nothing. Clearing the flag arms the component again.
class TriggerEventWhenDistanceClose : public engine::Behaviour {
    PP_TYPE(TriggerEventWhenDistanceClose, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> objA;
    engine::Handle<engine::Transform> objB;
    engine::Handle<engine::Transform> optionalVicinityTarget;
    float distance = 0;
    engine::PersistentEvent<> listeners;
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;
    bool pickedUp = false;

    void pickUp() {
        if (pickedUp) return;
        // Set before the listeners run, so one that calls pickUp again returns at once instead of
        // recursing.
        pickedUp = true;
        listeners.invoke();
    }

    static void describe(engine::TypeBuilder<TriggerEventWhenDistanceClose>& t) {
        t.field("objA", &TriggerEventWhenDistanceClose::objA)
            .field("objB", &TriggerEventWhenDistanceClose::objB)
            .field("optionalVicinityTarget", &TriggerEventWhenDistanceClose::optionalVicinityTarget)
            .field("distance", &TriggerEventWhenDistanceClose::distance)
            .field("listeners", &TriggerEventWhenDistanceClose::listeners)
            .field("ignoreX", &TriggerEventWhenDistanceClose::ignoreX)
            .field("ignoreY", &TriggerEventWhenDistanceClose::ignoreY)
            .field("ignoreZ", &TriggerEventWhenDistanceClose::ignoreZ)
            .field("pickedUp", &TriggerEventWhenDistanceClose::pickedUp)
            .operation("pickUp", &TriggerEventWhenDistanceClose::pickUp);
    }

  protected:
    void update() override {
        if (pickedUp) return;
        // Chosen anew each frame; objB is dereferenced only while the optional target is empty.
        const engine::Transform& other = optionalVicinityTarget ? *optionalVicinityTarget : *objB;
        engine::Vector3 d = objA->position() - other.position();
        // A zeroed axis drops out of the length: an offset of (3, 10, 4) measures about 11.2, but
        // 5 with ignoreY. With all three ignored the length is 0, which is below any positive
        // distance.
        if (ignoreX) d.x = 0;
        if (ignoreY) d.y = 0;
        if (ignoreZ) d.z = 0;
        // The comparison is strict, so with a distance of 0 only a direct pickUp call can fire.
        if (d.magnitude() < distance) pickUp();
    }
};
