// Base of level modifiers: no fields and no behaviour of its own.
#pragma once

#include "engine/scene/component.h"

class LevelModifier : public engine::Behaviour {
    PP_TYPE(LevelModifier, engine::Behaviour)
};
