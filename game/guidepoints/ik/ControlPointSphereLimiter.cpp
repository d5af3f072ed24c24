/*
 * Compresses the control point's distance from `center` and keeps its direction. awake() derives
 * `scale` from the radii, and applyTransformation() uses that stored value, so code that changes a
 * radius later must call computeScale() again.
 */
#include "game/guidepoints/ik/ControlPointSphereLimiter.h"

void ControlPointSphereLimiter::describe(engine::TypeBuilder<ControlPointSphereLimiter>& t) {
    t.field("minRadius", &ControlPointSphereLimiter::minRadius)
        .field("limitedMaxRadius", &ControlPointSphereLimiter::limitedMaxRadius)
        .field("controlPointMaxRadius", &ControlPointSphereLimiter::controlPointMaxRadius)
        .field("controlPointMovementBoundaryRadius",
               &ControlPointSphereLimiter::controlPointMovementBoundaryRadius)
        .field("center", &ControlPointSphereLimiter::center)
        .field("scale", &ControlPointSphereLimiter::scale);
}

void ControlPointSphereLimiter::awake() {
    ControlPointTransformation::awake();
    computeScale();
}

void ControlPointSphereLimiter::computeScale() {
    const float range = controlPointMaxRadius - minRadius;
    if (range == 0) {
        scale = 1;
        faultLog_.warnOnce(*this,
                           "sphere limiter has equal controlPointMaxRadius and minRadius; passing distances");
        return;
    }
    // With minRadius 1, controlPointMaxRadius 5 and limitedMaxRadius 3 the scale is 2 / 4 = 0.5,
    // so a control point at radius 4 gives 1 + 3 * 0.5 = 2.5.
    scale = (limitedMaxRadius - minRadius) / range;
}

void ControlPointSphereLimiter::applyTransformation() {
    engine::Transform* control = controlPoint();
    engine::Transform* middle = center.get();
    if (!control || !middle) return;
    engine::Transform* transformed = ensureTransformedControlPoint();
    const engine::Vector3 centre = middle->position();
    const engine::Vector3 offset = control->position() - centre;
    const float radius = offset.magnitude();
    // At the centre there is no direction to keep, and the zero vector avoids a division by zero.
    const engine::Vector3 direction = radius > kMinRadius ? offset / radius : engine::Vector3::zero();
    float limited = radius;
    if (radius > controlPointMaxRadius) {
        limited = controlPointMaxRadius;
        // Between controlPointMaxRadius and the boundary the control point still moves freely
        // while the result stays at limitedMaxRadius; only beyond the boundary is the control
        // point itself pulled back.
        if (radius > controlPointMovementBoundaryRadius)
            control->setPosition(centre + direction * controlPointMovementBoundaryRadius);
    }
    // Also false when the range is empty, since `limited` is then at most minRadius, so the
    // position passes unchanged.
    if (limited > minRadius)
        transformed->setPosition(centre + direction * (minRadius + (limited - minRadius) * scale));
    else
        transformed->setPosition(control->position());
}

PP_TYPE_IMPL(ControlPointSphereLimiter)
