// Activates objToEnable in every frame in which movedObject is close to target (far, with whenFar); it
// never deactivates it.
#pragma once

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/VicinityDistance.h"

// The check is a poll: each update resolves the three handles, has VicinityDistance measure the
// gap and activates the object if the result passes. Nothing is remembered between frames, so an
// object switched off elsewhere comes back on at the next update in which the condition still
// holds.
class EnableGameObjectWhenClose : public engine::Behaviour {
    PP_TYPE(EnableGameObjectWhenClose, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> movedObject;
    engine::Handle<engine::Transform> target;
    float distance = 0;
    engine::Handle<engine::GameObject> objToEnable;
    // The three ignore flags go to VicinityDistance::between unchanged, so they shape the measured
    // distance itself and not the comparison with the limit.
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    bool whenFar = false;

    static void describe(engine::TypeBuilder<EnableGameObjectWhenClose>& t) {
        t.field("movedObject", &EnableGameObjectWhenClose::movedObject)
            .field("target", &EnableGameObjectWhenClose::target)
            .field("distance", &EnableGameObjectWhenClose::distance)
            .field("objToEnable", &EnableGameObjectWhenClose::objToEnable)
            .field("ignoreXAxisDistance", &EnableGameObjectWhenClose::ignoreXAxisDistance)
            .field("ignoreYAxisDistance", &EnableGameObjectWhenClose::ignoreYAxisDistance)
            .field("ignoreZAxisDistance", &EnableGameObjectWhenClose::ignoreZAxisDistance)
            .field("whenFar", &EnableGameObjectWhenClose::whenFar);
    }

  protected:
    void update() override {
        engine::Transform* from = movedObject.get();
        engine::Transform* to = target.get();
        engine::GameObject* object = objToEnable.get();
        // All three references are required before anything is measured. While one is missing, the
        // error is logged again in each update, since no flag records that it was already
        // reported.
        if (!from || !to || !object) {
            engine::Log::error("movedObject, target or objToEnable is not set", this);
            return;
        }
        const float d = VicinityDistance::between(*from, *to, ignoreXAxisDistance, ignoreYAxisDistance,
                                                  ignoreZAxisDistance);
        // whenFar is handed on to meets, so near and far mode share this one path.
        if (VicinityDistance::meets(d, distance, whenFar)) object->setActive(true);
    }
};
