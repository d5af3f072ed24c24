// A marker for content that asks a touch plane to report a finger already down at start.
#pragma once

#include "engine/scene/component.h"

class TouchPlaneInitializeTouchDown : public engine::Behaviour {
    PP_TYPE(TouchPlaneInitializeTouchDown, engine::Behaviour)
};
