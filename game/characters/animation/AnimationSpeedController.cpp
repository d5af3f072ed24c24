/*
 * Keeps one stored speed and copies it to the animator on enabling and after each change; the
 * per-frame ramp goes through addSpeed, so both routes share one clamp.
 */
#include "game/characters/animation/AnimationSpeedController.h"

#include <algorithm>

#include "engine/time/time.h"

void AnimationSpeedController::describe(engine::TypeBuilder<AnimationSpeedController>& t) {
    t.field("animator", &AnimationSpeedController::animator)
        .field("minSpeed", &AnimationSpeedController::minSpeed)
        .field("maxSpeed", &AnimationSpeedController::maxSpeed)
        .field("changeSpeedOverTimeAtRate", &AnimationSpeedController::changeSpeedOverTimeAtRate)
        .field("currentSpeed", &AnimationSpeedController::currentSpeed)
        .operation("addSpeed", &AnimationSpeedController::addSpeed);
}

void AnimationSpeedController::addSpeed(float by) {
    // std::clamp would be undefined for crossed limits, while this order stays defined: with
    // limits 0 and 1, 0.9 plus 0.3 gives 1.
    currentSpeed = std::min(std::max(currentSpeed + by, minSpeed), maxSpeed);
    if (engine::Animator* a = animator.get()) a->speed = currentSpeed;
}

void AnimationSpeedController::onEnable() {
    if (engine::Animator* a = animator.get()) a->speed = currentSpeed;
}

void AnimationSpeedController::update() {
    if (changeSpeedOverTimeAtRate != 0) addSpeed(changeSpeedOverTimeAtRate * engine::Time::deltaTime());
}

PP_TYPE_IMPL(AnimationSpeedController)
