// When enabled, sets whether a definition puts the camera at its framing at once when assigned.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CameraMultiTargetDefinition;

class SetOrientCameraImmediately : public engine::Behaviour {
    PP_TYPE(SetOrientCameraImmediately, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTargetDefinition> definition;
    bool orientCameraImmediatelyWhenAssigned = false;

    static void describe(engine::TypeBuilder<SetOrientCameraImmediately>& t) {
        t.field("definition", &SetOrientCameraImmediately::definition)
            .field("orientCameraImmediatelyWhenAssigned",
                   &SetOrientCameraImmediately::orientCameraImmediatelyWhenAssigned);
    }

  protected:
    void onEnable() override;
};
