/*
 * Touch handlers set a target, and runStep moves the control point towards it. Both sides share
 * targetWorldTouchPosition: touch-down puts it on the control point, drags and taps shift it, and
 * runStep pulls it back once no finger is down. The three update hooks call the base first and
 * then compare updateType, so at most one of them drives runStep. isTouchDown decides whether
 * drags count and whether the target decays; doResumeTouch sets it again after a delay.
 */
#include "game/guidepoints/LeftRightRunnerGuidePoint.h"

#include "engine/time/time.h"

void LeftRightRunnerGuidePoint::describe(engine::TypeBuilder<LeftRightRunnerGuidePoint>& t) {
    t.field("movementSpeed", &LeftRightRunnerGuidePoint::movementSpeed)
        .field("startWorldTouchPosition", &LeftRightRunnerGuidePoint::startWorldTouchPosition)
        .field("targetWorldTouchPosition", &LeftRightRunnerGuidePoint::targetWorldTouchPosition)
        .field("moveOnTap", &LeftRightRunnerGuidePoint::moveOnTap)
        .field("updateType", &LeftRightRunnerGuidePoint::updateType)
        .operation("stopMoving", &LeftRightRunnerGuidePoint::stopMoving)
        .operation("resumeTouchAfterDelay", &LeftRightRunnerGuidePoint::resumeTouchAfterDelay);
}

void LeftRightRunnerGuidePoint::handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) {
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    engine::Transform* point = controlPoint.get();
    if (touchDown) {
        startWorldTouchPosition = worldPosition;
        // Pinning the target to the control point makes a new touch halt the runner; drags then
        // add to that spot, so where the finger landed does not matter.
        if (point) targetWorldTouchPosition = point->position();
    } else if (moveOnTap && (worldPosition - startWorldTouchPosition).magnitude() < kTapDistance) {
        targetWorldTouchPosition = worldPosition;
    }
}

void LeftRightRunnerGuidePoint::handleTouchMoved(engine::Vector3, engine::Vector3 touchDelta) {
    if (!isTouchDown) return;
    targetWorldTouchPosition += touchDelta;
}

void LeftRightRunnerGuidePoint::stopMoving() {
    cancelTouch();
    if (engine::Transform* point = controlPoint.get()) targetWorldTouchPosition = point->position();
}

void LeftRightRunnerGuidePoint::resumeTouchAfterDelay(float delay) {
    startTask(doResumeTouch(delay));
}

engine::Task LeftRightRunnerGuidePoint::doResumeTouch(float delay) {
    // The finger is looked up only after the wait, so a lift during the delay leaves isTouchDown
    // false, as does a missing plane.
    co_await engine::waitSeconds(delay);
    TouchPlane* plane = touchPlane.get();
    isTouchDown = plane && plane->isTouchDown();
}

void LeftRightRunnerGuidePoint::update() {
    GuidePoint::update();
    if (updateType == engine::UpdateType::Normal) runStep(engine::Time::deltaTime());
}

void LeftRightRunnerGuidePoint::lateUpdate() {
    GuidePoint::lateUpdate();
    if (updateType == engine::UpdateType::Late) runStep(engine::Time::deltaTime());
}

void LeftRightRunnerGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    if (updateType == engine::UpdateType::Fixed) runStep(engine::Time::fixedDeltaTime());
}

void LeftRightRunnerGuidePoint::runStep(float dt) {
    engine::Transform* point = controlPoint.get();
    if (!point) return;
    constexpr float kNearlyZero = 1e-10f;
    engine::Vector3 d = targetWorldTouchPosition - point->position();
    if (d.sqrMagnitude() < kNearlyZero || targetWorldTouchPosition.sqrMagnitude() < kNearlyZero) return;
    const float maxStep = movementSpeed * dt;
    engine::Vector3 step = d;
    // Capping the step prevents overshoot: at speed 5 and dt 0.02 the cap is 0.1, so a gap of 0.04
    // is covered whole.
    if (d.magnitude() > maxStep) step = d.normalized() * maxStep;
    engine::Rigidbody* body = controlPointRb.get();
    engine::Vector3 reached;
    if (body && updateType == engine::UpdateType::Fixed) {
        reached = body->position() + step;
        body->movePosition(reached);
    } else {
        reached = point->position() + step;
        point->setPosition(reached);
    }
    if (isTouchDown) return;
    // The gap is measured from the computed position, as a body may not have moved yet after
    // movePosition. A gap of 2 shrinks to 1.9 per step whatever dt is; the zero written under
    // kStopDistance makes the next runStep return early.
    const engine::Vector3 gap = targetWorldTouchPosition - reached;
    if (gap.magnitude() < kStopDistance)
        targetWorldTouchPosition = {};
    else
        targetWorldTouchPosition = reached + gap * kTargetDecay;
}

PP_TYPE_IMPL(LeftRightRunnerGuidePoint)
