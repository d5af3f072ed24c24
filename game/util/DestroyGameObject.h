// Destroys an object (at the end of the frame) when it is enabled, or when destroy is called.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class DestroyGameObject : public engine::Behaviour {
    PP_TYPE(DestroyGameObject, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> objectToDelete;

    void destroy() { engine::destroy(&objectToDelete.require()); }

    static void describe(engine::TypeBuilder<DestroyGameObject>& t) {
        t.field("objectToDelete", &DestroyGameObject::objectToDelete)
            .operation("destroy", &DestroyGameObject::destroy);
    }

  protected:
    void onEnable() override { destroy(); }
};
