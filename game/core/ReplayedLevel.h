// Marks a level instance loaded as a replay: the game manager sends no analytics while it is loaded.
#pragma once

#include "engine/scene/component.h"

class ReplayedLevel : public engine::Behaviour {
    PP_TYPE(ReplayedLevel, engine::Behaviour)
};
