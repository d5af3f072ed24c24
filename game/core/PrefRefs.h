// Empty base of the mini-game families' template registries.
#pragma once

#include "engine/scene/component.h"

class PrefRefs : public engine::Behaviour {
    PP_TYPE(PrefRefs, engine::Behaviour)
};
