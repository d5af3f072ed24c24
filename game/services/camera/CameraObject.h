// Marks a child of a camera target definition as something to frame (see
// CameraMultiTargetDefinition::findChildCameraObjects).
#pragma once

#include "engine/scene/component.h"

class CameraObject : public engine::Behaviour {
    PP_TYPE(CameraObject, engine::Behaviour)
};
