// Measures how far a bone still is from a target along the direction from the bone's starting position to
// the target: 1 at the start, 0 once the bone crosses the plane through the target at right angles to that
// direction (and beyond it), more than the start clamped to 1. Sideways movement does not count. The
// direction and distance are fixed when the provider starts; a bone that starts on its target has reached
// its goal (0). This provider does not register with its level.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ProgressProvider.h"

class CrossNormalProgressProvider : public ProgressProvider {
    PP_TYPE(CrossNormalProgressProvider, ProgressProvider)
  public:
    // Below this starting distance the direction is the zero vector.
    static constexpr float kMinDistance = 0.00001f;

    engine::Vector3 originalPositionNormal;
    float originalPositionDistance = 0;
    engine::Handle<engine::Transform> targetOrientation;
    engine::Handle<engine::Transform> boneTransform;

    static void describe(engine::TypeBuilder<CrossNormalProgressProvider>& t);

    float getProgress() override;

  protected:
    // Takes the starting direction and distance instead of registering with the level.
    void start() override;
};
