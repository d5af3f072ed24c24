// Marks a level whose initialisation takes long. It has no fields and no behaviour; nothing in the game
// reads it yet.
#pragma once

#include "engine/scene/component.h"

class LevelWithLongInitialization : public engine::Behaviour {
    PP_TYPE(LevelWithLongInitialization, engine::Behaviour)
};
