// Makes a jointed chain bendable by its tip when the level starts: a chain solver (on a "FABRIK" object
// beside the root bone, weight 0 until its guide point takes over), a hinge limit on the root between the
// directions of two range markers, and a "FABRIKGuidePoint" on its own touch plane facing from the tip
// towards the target.
#pragma once

#include <vector>

#include "engine/ik/fabrik.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/LevelStartAwareBehavior.h"

class FABRIKGuidePoint;

class FABRIKBehavior : public LevelStartAwareBehavior {
    PP_TYPE(FABRIKBehavior, LevelStartAwareBehavior)
  public:
    static constexpr float kAutocompletionThreshold = 0.25f;
    static constexpr float kTouchDistanceToPointToMove = 150;

    engine::Handle<engine::FABRIK> fabrik;
    engine::Handle<engine::Transform> target;
    std::vector<engine::Handle<engine::Transform>> bones;
    std::vector<engine::Handle<engine::Transform>> range;
    engine::Handle<FABRIKGuidePoint> guidePoint;
    bool rotate90Degrees = false;

    static void describe(engine::TypeBuilder<FABRIKBehavior>& t);

    // Builds the chain once; later calls do nothing.
    void initialize() override;
    float getProgress() { return 0; }
    FABRIKGuidePoint* createGuidePoint();
    engine::Transform* getTip() const { return bones.empty() ? nullptr : bones.back().get(); }
    engine::Transform* getRootBone() const { return bones.empty() ? nullptr : bones.front().get(); }

    // Degrees from a to b, negative when axis . (a x b) is below 0; 0 for a zero direction.
    static float signedAngle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 axis);
};
