// Marks a level as custom content. It has no fields and no behaviour; nothing in the game reads it yet.
#pragma once

#include "engine/scene/component.h"

class CustomLevel : public engine::Behaviour {
    PP_TYPE(CustomLevel, engine::Behaviour)
};
