// Level-building tool: stands every active IK guide point below it on its effector's marker in `pose`,
// turned to face the screen (with the default angleOffset its right axis runs along the camera's).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/util/Generator.h"

class IKBoneOrientationCache;

class IKGuidePointTouchPlaneFacingScreenConfigurator : public Generator {
    PP_TYPE(IKGuidePointTouchPlaneFacingScreenConfigurator, Generator)
  public:
    static constexpr int kSearchDepth = 5;

    engine::Handle<IKBoneOrientationCache> pose;
    engine::Vector3 angleOffset{0, -90, 0};

    static void describe(engine::TypeBuilder<IKGuidePointTouchPlaneFacingScreenConfigurator>& t);

    void generate() override;
};
