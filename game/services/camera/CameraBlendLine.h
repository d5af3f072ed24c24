// Blends the camera along a line by where a control point stands: the control point's x in this object's
// local space, from -0.5 to 0.5, selects from fromCamera through centerCamera (at 0) to toCamera. The
// blend is written into a definition of its own (made when it starts, without objects, so the rig keeps
// its targets and gets field of view 0) and assigned each frame the ratio changes. Nothing is assigned
// until the control point first leaves x = 0.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class CameraMultiTarget;
class CameraMultiTargetDefinition;

class CameraBlendLine : public engine::Behaviour {
    PP_TYPE(CameraBlendLine, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> controlPoint;
    engine::Handle<CameraMultiTargetDefinition> centerCamera;
    engine::Handle<CameraMultiTargetDefinition> fromCamera;
    engine::Handle<CameraMultiTargetDefinition> toCamera;
    engine::Handle<CameraMultiTargetDefinition> currentCamera;
    float ratio = 0;  // the last ratio, -1..1
    engine::Handle<CameraMultiTarget> cameraTarget;

    static void describe(engine::TypeBuilder<CameraBlendLine>& t);

  protected:
    void start() override;
    void update() override;
};
