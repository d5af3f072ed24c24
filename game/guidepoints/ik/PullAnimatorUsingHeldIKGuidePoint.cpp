/*
 * A single looping task, started on enable, calls tick after each frame. tick chooses a touched
 * point, reduces its offset from the bone to the axes that pull, and shifts the character's
 * transform. The choice stays in pulledGuidePoint, which isPulled reads. cancelPulling and
 * setGuidePointTouchPaused act on the whole list, not just the pulled point, and leave the loop
 * running.
 */
#include "game/guidepoints/ik/PullAnimatorUsingHeldIKGuidePoint.h"

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/guidepoints/ik/HeldIKGuidePoint.h"

using engine::Vector3;

void PullAnimatorUsingHeldIKGuidePoint::describe(engine::TypeBuilder<PullAnimatorUsingHeldIKGuidePoint>& t) {
    t.field("guidePoints", &PullAnimatorUsingHeldIKGuidePoint::guidePoints)
        .field("pulledAxis", &PullAnimatorUsingHeldIKGuidePoint::pulledAxis)
        .field("requiredDistanceFromBoneToPull",
               &PullAnimatorUsingHeldIKGuidePoint::requiredDistanceFromBoneToPull)
        .field("pullingSpeed", &PullAnimatorUsingHeldIKGuidePoint::pullingSpeed)
        .operation("tick", &PullAnimatorUsingHeldIKGuidePoint::tick)
        .operation("cancelPulling", &PullAnimatorUsingHeldIKGuidePoint::cancelPulling)
        .operation("setGuidePointTouchPaused",
                   [](PullAnimatorUsingHeldIKGuidePoint& p, const engine::OperationArg& a) {
                       // Anything but a JSON true counts as false, so a call without an argument
                       // unpauses.
                       p.setGuidePointTouchPaused(a.is_boolean() && a.get<bool>());
                   });
}

void PullAnimatorUsingHeldIKGuidePoint::onEnable() {
    // Enabled again before the last step noticed the disable: one loop only.
    pulling_.stop();
    pulling_ = startTask(doPull());
}

engine::Task PullAnimatorUsingHeldIKGuidePoint::doPull() {
    while (true) {
        co_await engine::endOfFrame();
        // Checked after the wait, so a component disabled during the frame does not pull once
        // more; the loop ends here and onEnable starts a new one.
        if (!isActiveAndEnabled()) co_return;
        tick();
    }
}

// With axis 1 a value of -0.2 is ignored, while with axis -1 it counts.
bool PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(float axis, float value) {
    return axis == 0 || (axis > 0 && value < 0) || (axis < 0 && value > 0);
}

void PullAnimatorUsingHeldIKGuidePoint::tick() {
    // Cleared first, so that isPulled answers false when no point is touched.
    pulledGuidePoint = nullptr;
    HeldIKGuidePoint* touched = nullptr;
    for (const auto& handle : guidePoints)
        if (HeldIKGuidePoint* point = handle.get(); point && point->isTouchDown) {
            touched = point;
            break;
        }
    if (!touched) return;
    // Set before the distance check: isPulled is true for a touched point even while the character
    // stays put.
    pulledGuidePoint = touched;
    engine::Transform* control = touched->controlPoint.get();
    engine::Transform* bone = touched->getAssociatedBoneTransform();
    engine::FullBodyIK* character = touched->ik.get();
    // The required distance is a divisor below, so zero must not get past here.
    if (!control || !bone || !character || requiredDistanceFromBoneToPull <= 0) return;
    Vector3 d = control->position() - bone->position();
    if (shouldIgnoreAxis(pulledAxis.x, d.x)) d.x = 0;
    if (shouldIgnoreAxis(pulledAxis.y, d.y)) d.y = 0;
    if (shouldIgnoreAxis(pulledAxis.z, d.z)) d.z = 0;
    const float distance = d.magnitude();
    if (distance <= requiredDistanceFromBoneToPull) return;
    // With pulledAxis (1, 0, 0), speed 2, a frame of 0.02 s, required distance 0.1 and distance
    // 0.3, the step is 0.04 x 3 = 0.12 along x. The axis is not normalized, so its length scales
    // the step too. Ticks that return earlier leave the previous amount in place.
    lastTickPulledAmount =
        pulledAxis * (pullingSpeed * engine::Time::deltaTime()) * (distance / requiredDistanceFromBoneToPull);
    engine::Transform& body = character->transform();
    body.setPosition(body.position() + lastTickPulledAmount);
}

void PullAnimatorUsingHeldIKGuidePoint::cancelPulling() {
    for (const auto& handle : guidePoints)
        if (HeldIKGuidePoint* point = handle.get()) point->cancelTouch();
}

void PullAnimatorUsingHeldIKGuidePoint::setGuidePointTouchPaused(bool paused) {
    for (const auto& handle : guidePoints)
        if (HeldIKGuidePoint* point = handle.get()) point->setTouchPaused(paused);
}

PP_TYPE_IMPL(PullAnimatorUsingHeldIKGuidePoint)
