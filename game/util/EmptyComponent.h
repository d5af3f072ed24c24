// A component with an enabled flag and no behaviour of its own (other behaviours test or switch it).
#pragma once

#include "engine/scene/component.h"

class EmptyComponent : public engine::Behaviour {
    PP_TYPE(EmptyComponent, engine::Behaviour)
};
