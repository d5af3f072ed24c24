// Level-building tool: stands every IK guide point below it on its effector's marker in the source pose and
// turns it so that its right axis (with the default angleOffset) points from that marker to the same
// effector's marker in the target pose, so a touch line on the guide point runs from the start towards the
// goal. Without a source pose it records the rig's current one in a "SourceOrientationCache" child, once.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/util/Generator.h"

class IKBoneOrientationCache;

class IKGuidePointTouchPlaneConfigurator : public Generator {
    PP_TYPE(IKGuidePointTouchPlaneConfigurator, Generator)
  public:
    static constexpr const char* kSourceCacheName = "SourceOrientationCache";
    static constexpr int kGenerateDepth = 3;
    static constexpr int kExtendDepth = 5;

    engine::Handle<IKBoneOrientationCache> sourcePose;
    engine::Handle<IKBoneOrientationCache> targetPose;
    engine::Vector3 angleOffset{0, -90, 0};

    static void describe(engine::TypeBuilder<IKGuidePointTouchPlaneConfigurator>& t);

    void generate() override;
    void generateForRagdollGuidePoints();
    // Moves each target marker along its line from the source marker: 2 doubles its distance.
    void extendOrientations(float multiplier);
};
