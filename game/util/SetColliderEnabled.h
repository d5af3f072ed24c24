// Sets a collider's enabled flag when it is enabled.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

// Applies the configured state to the collider each time this component is enabled, and does not
// undo it on disable. The handle is used directly, so collider must be set by then.
class SetColliderEnabled : public engine::Behaviour {
    PP_TYPE(SetColliderEnabled, engine::Behaviour)
  public:
    engine::Handle<engine::Collider> collider;
    bool shouldEnable = false;

    static void describe(engine::TypeBuilder<SetColliderEnabled>& t) {
        t.field("collider", &SetColliderEnabled::collider)
            .field("shouldEnable", &SetColliderEnabled::shouldEnable);
    }

  protected:
    void onEnable() override { collider->setEnabled(shouldEnable); }
};
