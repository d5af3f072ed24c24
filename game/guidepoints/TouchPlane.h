// The plane on which a guide point is dragged: the plane through this object's position at right angles to
// its forward (z) axis.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class TouchPlane : public engine::Behaviour {
    PP_TYPE(TouchPlane, engine::Behaviour)
  public:
    // The point of the plane nearest to a world position.
    virtual engine::Vector3 snapToPlane(engine::Vector3 position);
};
