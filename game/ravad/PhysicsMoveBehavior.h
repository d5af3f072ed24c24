// Makes a physics puzzle's drag when the level starts: a child "PhysicsMoveGuidePoint" with its own touch
// plane (touchSensitivityScale above 1 carries the object farther for the same finger movement) and a
// PhysicsMoveGuidePoint on `target`, whose obstacles are the environment's active, enabled colliders
// that are not the target's own; then the level refreshes its guide points.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/ravad/PhysicsEnvironmentContext.h"
#include "game/ravad/PhysicsMovableObject.h"

class PhysicsMoveGuidePoint;

class PhysicsMoveBehavior : public LevelStartAwareBehavior {
    PP_TYPE(PhysicsMoveBehavior, LevelStartAwareBehavior)
  public:
    static constexpr float kAutocompletionThreshold = 0.25f;
    static constexpr float kMinTouchSensitivityScale = 0.01f;
    static constexpr float kMaxTouchSensitivityScale = 100;

    engine::Handle<PhysicsMovableObject> target;
    float touchSensitivityScale = 1;
    engine::Handle<PhysicsEnvironmentContext> environmentContext;

    static void describe(engine::TypeBuilder<PhysicsMoveBehavior>& t);

    void initialize() override { createGuidePoint(); }
    float getProgress() { return 0; }
    PhysicsMoveGuidePoint* createGuidePoint();
};
