// Assigns a camera definition whenever it is enabled: optionalDefinition, or the definition on the same
// object when that is none.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CameraMultiTargetDefinition;

class AssignCameraTargetDefinition : public engine::Behaviour {
    PP_TYPE(AssignCameraTargetDefinition, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTargetDefinition> optionalDefinition;

    static void describe(engine::TypeBuilder<AssignCameraTargetDefinition>& t) {
        t.field("optionalDefinition", &AssignCameraTargetDefinition::optionalDefinition);
    }

  protected:
    void onEnable() override;
};
