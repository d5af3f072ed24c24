// The castle the hexagon family's characters march to and attack.
#pragma once

#include "engine/scene/component.h"

class Castle : public engine::Behaviour {
    PP_TYPE(Castle, engine::Behaviour)
  public:
    float distanceToApproach = 0;  // a marching character attacks once the castle is this close ahead
    float radiusToAttack = 0;
    static void describe(engine::TypeBuilder<Castle>& t);
};
