// Marks a level whose completion counts as if the continue button had been used. Other code and content look
// for it; it has no fields.
#pragma once

#include "engine/scene/component.h"

class ForceWasContinueButtonUsed : public engine::Behaviour {
    PP_TYPE(ForceWasContinueButtonUsed, engine::Behaviour)
};
