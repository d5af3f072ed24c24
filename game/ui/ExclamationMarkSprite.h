// Marks the exclamation-mark picture of a bubble template.
#pragma once

#include "engine/scene/component.h"

class ExclamationMarkSprite : public engine::Behaviour {
    PP_TYPE(ExclamationMarkSprite, engine::Behaviour)
};
