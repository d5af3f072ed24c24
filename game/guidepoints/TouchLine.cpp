/*
 * Narrows a touch plane's drag to a line before the base class turns it into movement. A
 * touch-down records where the drag began and where the controlled point stood; each move is then
 * split into parts along and across the line, passed through holdAtEnds() and handed to the base.
 * The base call thus sees an already corrected position and applies its own scale and limits to
 * it.
 */
#include "game/guidepoints/TouchLine.h"

#include <limits>

#include "game/core/InputManager.h"

namespace {

constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// v projected onto an axis; zero when the axis has no length.
engine::Vector3 projectOnto(engine::Vector3 v, engine::Vector3 axis) {
    const float aa = engine::Vector3::dot(axis, axis);
    // A squared length is below the smallest positive float only when it is zero, so this guards
    // the division.
    if (aa < kSmallestFloat) return engine::Vector3::zero();
    return axis * (engine::Vector3::dot(v, axis) / aa);
}

}  // namespace

void TouchLine::describe(engine::TypeBuilder<TouchLine>& t) {
    t.field("sideMovementToleranceScale", &TouchLine::sideMovementToleranceScale)
        .field("allowSnapToLine", &TouchLine::allowSnapToLine)
        .field("avoidGoingBeyondLineStart", &TouchLine::avoidGoingBeyondLineStart)
        .field("length", &TouchLine::length)
        .field("controlPoint", &TouchLine::controlPoint)
        .operation("avoidCrossingLineStart", &TouchLine::avoidCrossingLineStart);
}

void TouchLine::setLineEnd(engine::Vector3 end) {
    // Only the part along the right axis counts: from x = 1 with right along x, an end at (4, 2,
    // 0) gives 3. An end behind the start gives a negative length, which means no far end.
    length = engine::Vector3::dot(transform().right(), end - transform().position());
}

engine::Vector3 TouchLine::snapToLine(engine::Vector3 position) {
    if (!allowSnapToLine) return snapToPlane(position);
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 right = transform().right();
    const engine::Vector3 d = position - origin;
    const float along = engine::Vector3::dot(d, right);
    engine::Vector3 v = projectOnto(d, right);
    if (length > 0 && along > length) v = right * length;
    if (along < 0 && avoidGoingBeyondLineStart) v = engine::Vector3::zero();
    return origin + v;
}

void TouchLine::refreshTouchPosition() {
    TouchPlane::refreshTouchPosition();
    // The drag start moves as well, so that later moves are measured from the refreshed position.
    if (std::optional<engine::Vector3> p = findHubTouchPosition()) touchStartWorldPosition = *p;
}

void TouchLine::handleTouchDown(bool touchDown) {
    // The base call notifies the toggle listeners before the drag start and the controlled point's
    // position are recorded below.
    TouchPlane::handleTouchDown(touchDown);
    if (!touchDown) {
        positionOffsetForSnappingEnds = engine::Vector3::zero();
        return;
    }
    if (Vimbel::InputManager* hub = inputManager.get())
        if (std::optional<engine::Vector3> p = findTouchPositionOnPlane(hub->startTouch))
            touchStartWorldPosition = *p;
    if (engine::Transform* point = controlPoint.get()) positionOffsetForSnappingEnds = point->position();
}

void TouchLine::handleTouchMoved(engine::Vector3 touchWorldPosition) {
    if (!allowSnapToLine) {
        TouchPlane::handleTouchMoved(touchWorldPosition);
        return;
    }
    const engine::Vector3 d = touchWorldPosition - touchStartWorldPosition;
    const engine::Vector3 along = projectOnto(d, transform().right());
    const engine::Vector3 side = projectOnto(d, transform().up());
    // With tolerance 0.3, a drag of 4 along and 2 across becomes 4 along and 0.6 across; any part
    // along the forward axis is dropped.
    TouchPlane::handleTouchMoved(
        holdAtEnds(touchStartWorldPosition + along + side * sideMovementToleranceScale));
}

engine::Vector3 TouchLine::holdAtEnds(engine::Vector3 q) const {
    if (positionOffsetForSnappingEnds.sqrMagnitude() < 1e-10f) return q;
    if (!(length > 0) && !avoidGoingBeyondLineStart) return q;
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 right = transform().right();
    // Where the controlled point would be after the whole drag: its touch-down position plus the
    // drag so far.
    const engine::Vector3 c = q + (positionOffsetForSnappingEnds - touchStartWorldPosition);
    const float along = engine::Vector3::dot(c - origin, right);
    const engine::Vector3 u = projectOnto(c - origin, right);
    if (length > 0 && along > length) {
        const engine::Vector3 e = right * length;
        engine::Vector3 overshoot = u - e;
        if (overshoot.magnitude() > 2 * length) overshoot = e * 2;
        // For length 10, tolerance 0.3 and a point that would reach 15, the overshoot of 5 is
        // taken off and 1.5 put back, leaving it at 11.5.
        return q - (u - e) + overshoot * sideMovementToleranceScale;
    }
    if (along < 0 && avoidGoingBeyondLineStart) {
        engine::Vector3 overshoot = u;
        // With length 0 this cap is zero, so the point stops dead at the start instead of
        // stretching past it.
        if (overshoot.magnitude() > 2 * length) overshoot = right * (-2 * length);
        return q - u + overshoot * sideMovementToleranceScale;
    }
    return q;
}

PP_TYPE_IMPL(TouchLine)
