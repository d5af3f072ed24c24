// Blends the camera between two definitions by a time that level content drives (an animation, a
// designer-bound event): setTime writes the blend into a definition of its own (made when it starts,
// without objects, so the rig keeps its targets and gets field of view 0) and assigns it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CameraMultiTargetDefinition;

class FadeCameraMultiTarget : public engine::Behaviour {
    PP_TYPE(FadeCameraMultiTarget, engine::Behaviour)
  public:
    engine::Handle<CameraMultiTargetDefinition> from;
    engine::Handle<CameraMultiTargetDefinition> to;
    engine::Handle<CameraMultiTargetDefinition> current;

    static void describe(engine::TypeBuilder<FadeCameraMultiTarget>& t) {
        t.field("from", &FadeCameraMultiTarget::from)
            .field("to", &FadeCameraMultiTarget::to)
            .operation("setTime", &FadeCameraMultiTarget::setTime);
    }

    // Does nothing while the component is disabled (or before it started).
    void setTime(float time);

  protected:
    void start() override;
};
