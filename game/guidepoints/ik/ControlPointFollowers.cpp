/*
 * Moves each transformed point toward its control point in fixed steps. applyTransformation() only
 * makes sure the point exists and places it the first time, which sets `initialized`. From then on
 * fixedUpdate() does the moving, so calling applyTransformation() again does not disturb a
 * trailing point.
 */
#include "game/guidepoints/ik/ControlPointFollowers.h"

#include "engine/math/mathf.h"

namespace {

// Places the transformed point on the control point the first time; answers whether both exist.
bool placeOnFirstApplication(engine::Transform* control, engine::Transform* transformed, bool& initialized) {
    if (!control || !transformed) return false;
    if (!initialized) {
        transformed->setPosition(control->position());
        initialized = true;
    }
    return true;
}

// Each call covers a share of the gap that is left: with smoothing 0.1 a gap of 10 shrinks to 9,
// then to 8.1. The speed therefore depends on the length of the physics step.
void follow(engine::Transform& control, engine::Transform& transformed, float smoothing) {
    const engine::Vector3 from = transformed.position();
    transformed.setPosition(from + (control.position() - from) * engine::mathf::clamp01(smoothing));
}

}  // namespace

void ControlPointSmoothing::describe(engine::TypeBuilder<ControlPointSmoothing>& t) {
    t.field("smoothing", &ControlPointSmoothing::smoothing)
        .field("initialized", &ControlPointSmoothing::initialized);
}

void ControlPointSmoothing::applyTransformation() {
    placeOnFirstApplication(controlPoint(), ensureTransformedControlPoint(), initialized);
}

void ControlPointSmoothing::fixedUpdate() {
    engine::Transform* control = controlPoint();
    // Read from the handle, not through ensureTransformedControlPoint(), so a physics step never
    // creates a point.
    engine::Transform* transformed = transformedControlPoint.get();
    if (!initialized || !control || !transformed) return;
    follow(*control, *transformed, smoothing);
}

void ControlPointTaper::describe(engine::TypeBuilder<ControlPointTaper>& t) {
    t.field("smoothing", &ControlPointTaper::smoothing)
        .field("minRadius", &ControlPointTaper::minRadius)
        .field("initialized", &ControlPointTaper::initialized);
}

void ControlPointTaper::applyTransformation() {
    placeOnFirstApplication(controlPoint(), ensureTransformedControlPoint(), initialized);
}

void ControlPointTaper::fixedUpdate() {
    engine::Transform* control = controlPoint();
    engine::Transform* transformed = transformedControlPoint.get();
    if (!initialized || !control || !transformed) return;
    // Fractional steps alone only approach the control point, so the jump ends the trail. With the
    // defaults, a gap of 1.05 shrinks to 0.945 in one step and closes in the next.
    if (engine::Vector3::distance(control->position(), transformed->position()) < minRadius)
        transformed->setPosition(control->position());
    else
        follow(*control, *transformed, smoothing);
}

PP_TYPE_IMPL(ControlPointSmoothing)
PP_TYPE_IMPL(ControlPointTaper)
