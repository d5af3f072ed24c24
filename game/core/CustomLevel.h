// Marks a level that other code treats as custom content. Other code and content look for it; it has no
// fields.
#pragma once

#include "engine/scene/component.h"

class CustomLevel : public engine::Behaviour {
    PP_TYPE(CustomLevel, engine::Behaviour)
};
