// Marks a button of the level HUD that rolls in from the side of the screen; level templates carry it,
// and nothing reads it.
#pragma once

#include "engine/scene/component.h"

class SideRolloutButton : public engine::Behaviour {
    PP_TYPE(SideRolloutButton, engine::Behaviour)
};
