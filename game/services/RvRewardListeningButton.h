// A component on a button that hears of a rewarded-video reward granted for a touch on that button, in
// addition to the requester's own listener. An extension point: the game has no concrete kind yet.
#pragma once

#include "engine/scene/component.h"

class RvRewardListeningButton : public engine::Behaviour {
    PP_TYPE(RvRewardListeningButton, engine::Behaviour)
  public:
    virtual void handleRewardGranted() = 0;
};
