// A position rule an IK guide point checks after each drag step: snapPosition answers true when the new
// position breaks the rule, and always writes the position to use (the new one when the rule holds).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class IKGuidePointSnapper : public engine::Behaviour {
    PP_TYPE(IKGuidePointSnapper, engine::Behaviour)
  public:
    virtual bool snapPosition(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                              engine::Vector3& snappedPosition) = 0;
};
