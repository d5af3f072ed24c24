// When enabled, copies the angles, paddings, smooth time and smooth transition of `from` into `to`
// (not the field of view, the objects or the flags); nothing is assigned.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CameraMultiTargetDefinition;

class OverrideCameraMultiTargetDefinition : public engine::Behaviour {
    PP_TYPE(OverrideCameraMultiTargetDefinition, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTargetDefinition> from;
    engine::Handle<CameraMultiTargetDefinition> to;

    static void describe(engine::TypeBuilder<OverrideCameraMultiTargetDefinition>& t) {
        t.field("from", &OverrideCameraMultiTargetDefinition::from)
            .field("to", &OverrideCameraMultiTargetDefinition::to);
    }

  protected:
    void onEnable() override;
};
