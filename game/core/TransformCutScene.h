// Marks an object as a cut scene's transform; it carries no data and does nothing.
#pragma once

#include "engine/scene/component.h"

class TransformCutScene : public engine::Behaviour {
    PP_TYPE(TransformCutScene, engine::Behaviour)
};
