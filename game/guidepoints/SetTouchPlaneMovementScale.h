// Sets a touch plane's movement scale when enabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/TouchPlane.h"

class SetTouchPlaneMovementScale : public engine::Behaviour {
    PP_TYPE(SetTouchPlaneMovementScale, engine::Behaviour)
  public:
    engine::Handle<TouchPlane> plane;
    float movementScale = 1;

    static void describe(engine::TypeBuilder<SetTouchPlaneMovementScale>& t) {
        t.field("plane", &SetTouchPlaneMovementScale::plane)
            .field("movementScale", &SetTouchPlaneMovementScale::movementScale);
    }

  protected:
    // The scale stays on the plane after this component is disabled, since the old one is not
    // kept. The plane multiplies its reported movement by it, so 0.5 halves a drag.
    void onEnable() override {
        if (TouchPlane* p = plane.get()) p->movementScale = movementScale;
    }
};
