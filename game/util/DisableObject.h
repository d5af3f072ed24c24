// Deactivates an object once, when it starts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

// Acts from start rather than onEnable, so switching this component off and on later does not
// deactivate the object again. objectToDisable must be set by then.
class DisableObject : public engine::Behaviour {
    PP_TYPE(DisableObject, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> objectToDisable;

    static void describe(engine::TypeBuilder<DisableObject>& t) {
        t.field("objectToDisable", &DisableObject::objectToDisable);
    }

  protected:
    void start() override { objectToDisable->setActive(false); }
};
