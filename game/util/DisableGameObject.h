// Deactivates an object and each of its additional objects when it is enabled (unset ones are skipped),
// then optionally disables itself.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

// Runs one pass over its targets from onEnable, or on request through the registered
// disableGameObject operation. Nothing here handles being disabled, so the targets stay inactive
// when this component goes off.
class DisableGameObject : public engine::Behaviour {
    PP_TYPE(DisableGameObject, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> obj;
    bool autoDistableThisComponentRightAfterBecomingEnabled = false;
    std::vector<engine::Handle<engine::GameObject>> additionalObjects;

    void disableGameObject() {
        // With obj unset and two additional objects set, the first call does nothing and the loop
        // still deactivates both.
        disableObject(obj.get());
        for (auto& additional : additionalObjects)
            disableObject(additional.get());
        // Comes after the loop, so the targets are handled before this component goes off. Being
        // off again lets a later enable repeat the pass.
        if (autoDistableThisComponentRightAfterBecomingEnabled) setEnabled(false);
    }
    // The null test here covers obj and the list entries alike.
    static void disableObject(engine::GameObject* object) {
        if (object) object->setActive(false);
    }

    static void describe(engine::TypeBuilder<DisableGameObject>& t) {
        t.field("obj", &DisableGameObject::obj)
            .field("autoDistableThisComponentRightAfterBecomingEnabled",
                   &DisableGameObject::autoDistableThisComponentRightAfterBecomingEnabled)
            .field("additionalObjects", &DisableGameObject::additionalObjects)
            .operation("disableGameObject", &DisableGameObject::disableGameObject);
    }

  protected:
    void onEnable() override { disableGameObject(); }
};
