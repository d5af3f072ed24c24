// Activates an object and each of its additional objects when it is enabled (unset ones are skipped),
// then optionally disables itself.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

// Activates its targets in one pass, started by onEnable or by the registered enableGameObject
// operation. It keeps no record of what was active before and does nothing on disable, so the
// targets stay active afterwards.
class EnableGameObject : public engine::Behaviour {
    PP_TYPE(EnableGameObject, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> obj;
    bool autoDistableThisComponentRightAfterBecomingEnabled = false;
    std::vector<engine::Handle<engine::GameObject>> additionalObjects;

    void enableGameObject() {
        // An unset obj does not end the pass; the additional objects are still activated.
        enableObject(obj.get());
        for (auto& additional : additionalObjects)
            enableObject(additional.get());
        // Placed last so that every target has been handled first. Once off, the component can be
        // enabled again to repeat the pass.
        if (autoDistableThisComponentRightAfterBecomingEnabled) setEnabled(false);
    }
    // Static and null-tolerant, so it needs no component instance and callers can pass a handle's
    // raw pointer unchecked.
    static void enableObject(engine::GameObject* object) {
        if (object) object->setActive(true);
    }

    static void describe(engine::TypeBuilder<EnableGameObject>& t) {
        t.field("obj", &EnableGameObject::obj)
            .field("autoDistableThisComponentRightAfterBecomingEnabled",
                   &EnableGameObject::autoDistableThisComponentRightAfterBecomingEnabled)
            .field("additionalObjects", &EnableGameObject::additionalObjects)
            .operation("enableGameObject", &EnableGameObject::enableGameObject);
    }

  protected:
    void onEnable() override { enableGameObject(); }
};
