/*
 * Pins the control point to the target's position, in initialize() after the base's own setup and
 * again on every update(). A missing control point or target makes the placement a no-op.
 */
#include "game/guidepoints/ButtonGuidePoint.h"

void ButtonGuidePoint::describe(engine::TypeBuilder<ButtonGuidePoint>& t) {
    t.field("target", &ButtonGuidePoint::target)
        .field("touchDistanceToPointToActivate", &ButtonGuidePoint::touchDistanceToPointToActivate)
        .field("onClick", &ButtonGuidePoint::onClick)
        .field("raycastPadding", &ButtonGuidePoint::raycastPadding)
        .operation("handleClick", &ButtonGuidePoint::handleClick);
}

void ButtonGuidePoint::initialize() {
    GuidePoint::initialize();
    placeOnTarget();
    initialized = true;
}

void ButtonGuidePoint::update() {
    // Only the placement runs here; the base class's update() is not called.
    placeOnTarget();
}

void ButtonGuidePoint::placeOnTarget() {
    engine::Transform* point = controlPoint.get();
    const engine::Transform* goal = target.get();
    if (point && goal) point->setPosition(goal->position());
}

PP_TYPE_IMPL(ButtonGuidePoint)
PP_TYPE_IMPL(ButtonGuidePointClickHandler)
