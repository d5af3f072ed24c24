// Met when targetObject's world rotation is within errorMargin degrees of targetRotation (Euler degrees,
// converted when the level starts); falls linearly to 0 at 180 degrees off. Without a target it warns on
// every reading and reads 0.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ProgressProvider.h"

class RequireRotationProgressProvider : public ProgressProvider {
    PP_TYPE(RequireRotationProgressProvider, ProgressProvider)
  public:
    engine::Handle<engine::Transform> targetObject;
    engine::Vector3 targetRotation;
    float errorMargin = 5;
    engine::Quaternion targetRotationQuaternion;

    static void describe(engine::TypeBuilder<RequireRotationProgressProvider>& t);

    void initialize() override;
    float getProgress() override;
    // Degrees between the two rotations; 0 when they are within about 0.16 degrees.
    static float angleBetween(engine::Quaternion a, engine::Quaternion b);
};
