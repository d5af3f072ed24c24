// Marks a level whose initialisation takes long. Other code and content look for it; it has no fields.
#pragma once

#include "engine/scene/component.h"

class LevelWithLongInitialization : public engine::Behaviour {
    PP_TYPE(LevelWithLongInitialization, engine::Behaviour)
};
