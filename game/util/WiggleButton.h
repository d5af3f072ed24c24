// A repeating scale pulse on a button while it is enabled; disabling it stops the pulse.
#pragma once

#include "engine/scene/component.h"

class WiggleButton : public engine::Behaviour {
    PP_TYPE(WiggleButton, engine::Behaviour)
};
