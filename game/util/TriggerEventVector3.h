// setY(y) stores y as the vector's second component and reports vector + offset.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "game/util/EventTypes.h"

// Turns a single float into a vector event: setY replaces y in the stored vector, leaves x and z
// alone and sends the result.
class TriggerEventVector3 : public engine::Behaviour {
    PP_TYPE(TriggerEventVector3, engine::Behaviour)
  public:
    EventVector3 listeners;
    engine::Vector3 vector;
    engine::Vector3 offset;

    void setY(float y) {
        vector.y = y;
        // The sum is not stored, so offset does not build up: vector (1, 0, 3), offset (0, 2, 0)
        // and y = 5 report (1, 7, 3).
        listeners.invoke(vector + offset);
    }

    static void describe(engine::TypeBuilder<TriggerEventVector3>& t) {
        t.field("listeners", &TriggerEventVector3::listeners)
            .field("vector", &TriggerEventVector3::vector)
            .field("offset", &TriggerEventVector3::offset)
            .operation("setY", &TriggerEventVector3::setY);
    }
};
