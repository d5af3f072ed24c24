/*
 * Measures how far a transform is turned from a wanted rotation and scales that angle to a
 * progress value. The Euler target is converted once in initialize, so getProgress gives a
 * meaningful reading only after that has run.
 */
#include "game/ravad/RequireRotationProgressProvider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/log/log.h"

void RequireRotationProgressProvider::describe(engine::TypeBuilder<RequireRotationProgressProvider>& t) {
    t.field("targetObject", &RequireRotationProgressProvider::targetObject)
        .field("targetRotation", &RequireRotationProgressProvider::targetRotation)
        .field("errorMargin", &RequireRotationProgressProvider::errorMargin);
}

void RequireRotationProgressProvider::initialize() {
    targetRotationQuaternion = engine::Quaternion::euler(targetRotation);
}

float RequireRotationProgressProvider::angleBetween(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos outside its domain.
    const float d = std::min(std::fabs(engine::Quaternion::dot(a, b)), 1.f);
    if (d > 0.999999f) return 0;
    return 2 * std::acos(d) * 180.f / std::numbers::pi_v<float>;
}

float RequireRotationProgressProvider::getProgress() {
    const engine::Transform* target = targetObject.get();
    if (!target) {
        engine::Log::warning("Target object is not assigned.", this);
        return 0;
    }
    const float angle = angleBetween(target->rotation(), targetRotationQuaternion);
    if (angle <= errorMargin) return 1;
    const float span = 180 - errorMargin;
    if (!(span > 0)) return 0;
    // With a margin of 5 the span is 175, so an angle of 92.5 reads 1 - 87.5 / 175 = 0.5.
    return std::clamp(1 - (angle - errorMargin) / span, 0.f, 1.f);
}

PP_TYPE_IMPL(RequireRotationProgressProvider)
