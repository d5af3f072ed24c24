/*
 * Derives a second, transformed position from the control point, changing only the coordinate on
 * the chosen axis. The slope is worked out once in awake; applyTransformation then measures the
 * signed offset from the origin, pulls the control point back if it went too far, and writes the
 * compressed position to the transformed point. The other two coordinates pass through.
 */
#include "game/guidepoints/ik/ControlPointAxisLimiter.h"

#include <cmath>

void ControlPointAxisLimiter::describe(engine::TypeBuilder<ControlPointAxisLimiter>& t) {
    t.field("axis", &ControlPointAxisLimiter::axis)
        .field("minDistance", &ControlPointAxisLimiter::minDistance)
        .field("limitedMaxDistance", &ControlPointAxisLimiter::limitedMaxDistance)
        .field("controlPointMaxDistance", &ControlPointAxisLimiter::controlPointMaxDistance)
        .field("controlPointMovementBoundaryDistance",
               &ControlPointAxisLimiter::controlPointMovementBoundaryDistance)
        .field("origin", &ControlPointAxisLimiter::origin)
        .field("scale", &ControlPointAxisLimiter::scale);
}

void ControlPointAxisLimiter::awake() {
    ControlPointTransformation::awake();
    computeScale();
}

// Called from awake, which replaces any scale set before it; call it again after changing a
// distance at run time. With minDistance 2, controlPointMaxDistance 10 and limitedMaxDistance 6,
// scale is (6 - 2) / (10 - 2) = 0.5.
void ControlPointAxisLimiter::computeScale() {
    const float range = controlPointMaxDistance - minDistance;
    if (range == 0) {
        scale = 1;
        faultLog_.warnOnce(
            *this, "axis limiter has equal controlPointMaxDistance and minDistance; passing distances");
        return;
    }
    scale = (limitedMaxDistance - minDistance) / range;
}

float ControlPointAxisLimiter::getValue(engine::Vector3 p) const {
    return VectorUtils::getValueForAxis(p, axis);
}

engine::Vector3 ControlPointAxisLimiter::setValue(engine::Vector3 p, float value) const {
    VectorUtils::setValueForAxis(p, axis, value);
    return p;
}

void ControlPointAxisLimiter::applyTransformation() {
    engine::Transform* control = controlPoint();
    engine::Transform* reference = origin.get();
    if (!control || !reference) return;
    engine::Transform* transformed = ensureTransformedControlPoint();
    const float originValue = getValue(reference->position());
    const float along = getValue(control->position()) - originValue;
    float distance = std::fabs(along);
    if (distance > controlPointMaxDistance) {
        const float boundary = controlPointMovementBoundaryDistance;
        if (along > boundary)
            control->setPosition(setValue(control->position(), originValue + boundary));
        else if (along < -boundary)
            control->setPosition(setValue(control->position(), originValue - boundary));
        // Caps the input of the mapping, so the result stops at limitedMaxDistance however far the
        // control point is allowed to go.
        distance = controlPointMaxDistance;
    }
    // Read after the pull-back above, so the result starts from the corrected position.
    engine::Vector3 result = control->position();
    if (distance > minDistance) {
        const float sign = along < 0 ? -1.0f : 1.0f;
        // With the distances 2, 10 and 6, an offset of -8 becomes -(2 + 6 * 0.5) = -5; at exactly
        // minDistance both branches agree, so there is no jump.
        result = setValue(result, originValue + sign * (minDistance + (distance - minDistance) * scale));
    }
    transformed->setPosition(result);
}

PP_TYPE_IMPL(ControlPointAxisLimiter)
