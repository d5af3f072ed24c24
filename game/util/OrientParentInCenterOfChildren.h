// A level-building step that centres its object among its children; its action does nothing in the game.
#pragma once

#include "engine/scene/component.h"
#include "game/util/DebugActionButtonHolder.h"

class OrientParentInCenterOfChildren : public engine::Behaviour, public DebugActionButtonHolder {
    PP_TYPE(OrientParentInCenterOfChildren, engine::Behaviour)
  public:
    DebugActionButton orientParentToCenter;

    void handleDebugButtonPressed(const DebugActionButton&) override {}
};
