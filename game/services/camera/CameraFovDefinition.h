// A field of view kept with level content for the level's own use; the rig does not read it.
#pragma once

#include "engine/scene/component.h"

class CameraFovDefinition : public engine::Behaviour {
    PP_TYPE(CameraFovDefinition, engine::Behaviour)
  public:
    float fieldOfView = 0;

    static void describe(engine::TypeBuilder<CameraFovDefinition>& t) {
        t.field("fieldOfView", &CameraFovDefinition::fieldOfView);
    }
};
