/*
 * Moves one transform towards another, one step per tick. The three update hooks and an
 * end-of-frame task all lead to tick(), and each tests updateType first, so a single source drives
 * the movement at a time. onEnable() records the offset that tick() can subtract from the goal and
 * starts the task when it is needed; onDisable() stops it.
 */
#include "game/util/SmoothFollowTransform.h"

#include "engine/time/time.h"
#include "game/util/TransformUtils.h"

void SmoothFollowTransform::describe(engine::TypeBuilder<SmoothFollowTransform>& t) {
    t.field("optionalMovedObject", &SmoothFollowTransform::optionalMovedObject)
        .field("target", &SmoothFollowTransform::target)
        .field("moveToTargetOnEnable", &SmoothFollowTransform::moveToTargetOnEnable)
        .field("smooth", &SmoothFollowTransform::smooth)
        .field("smoothDamp", &SmoothFollowTransform::smoothDamp)
        .field("maxDistanceMovedPerSecond", &SmoothFollowTransform::maxDistanceMovedPerSecond)
        .field("smoothIgnored", &SmoothFollowTransform::smoothIgnored)
        .field("ignoreX", &SmoothFollowTransform::ignoreX)
        .field("ignoreY", &SmoothFollowTransform::ignoreY)
        .field("ignoreZ", &SmoothFollowTransform::ignoreZ)
        .field("distanceRequiredToMove", &SmoothFollowTransform::distanceRequiredToMove)
        .field("updateType", &SmoothFollowTransform::updateType)
        .field("maintainOriginalPositionOffset", &SmoothFollowTransform::maintainOriginalPositionOffset)
        .field("originalPositionOffset", &SmoothFollowTransform::originalPositionOffset);
}

engine::Transform* SmoothFollowTransform::movedObject() {
    if (engine::Transform* moved = optionalMovedObject.get()) return moved;
    return &transform();
}

void SmoothFollowTransform::onEnable() {
    engine::Transform* moved = movedObject();
    if (engine::Transform* goal = target.get()) {
        if (moveToTargetOnEnable) moved->setPosition(goal->position());
        // Taken after the optional jump, so with moveToTargetOnEnable the offset comes out as
        // zero. Without it, a target at x = 5 and a moved object at x = 2 give 3, which tick()
        // subtracts to keep the gap.
        originalPositionOffset = goal->position() - moved->position();
    }
    if (updateType == UpdateType::EndOfFrame) endOfFrameTask_ = startTask(doUpdateEndOfFrame());
}

void SmoothFollowTransform::onDisable() {
    endOfFrameTask_.stop();
}

void SmoothFollowTransform::update() {
    if (updateType == UpdateType::Update) tick();
}

void SmoothFollowTransform::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) tick();
}

void SmoothFollowTransform::lateUpdate() {
    if (updateType == UpdateType::LateUpdate) tick();
}

engine::Task SmoothFollowTransform::doUpdateEndOfFrame() {
    while (true) {
        co_await engine::endOfFrame();
        // Tested on each pass because updateType can change while the loop runs; the loop then
        // idles instead of ending.
        if (updateType == UpdateType::EndOfFrame) tick();
    }
}

void SmoothFollowTransform::tick() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    engine::Transform* moved = movedObject();
    const engine::Vector3 current = moved->position();
    engine::Vector3 goal = followed->position();
    if (maintainOriginalPositionOffset) goal = goal - originalPositionOffset;
    engine::Vector3 step = goal - current;
    // Ignored axes are cleared before the distance test and do not count in it: with ignoreX and a
    // threshold of 2, a step of (5, 1, 0) becomes (0, 1, 0), and 1 < 4 leaves the object where it
    // is.
    if (ignoreX) step.x = 0;
    if (ignoreY) step.y = 0;
    if (ignoreZ) step.z = 0;
    // Squared lengths: no root taken on the frame path (a length is never below a threshold of 0 or less).
    if (distanceRequiredToMove > 0 && step.sqrMagnitude() < distanceRequiredToMove * distanceRequiredToMove)
        return;
    if (smooth && smoothDamp) {
        const engine::Vector3 damped =
            TransformUtils::smoothDampVector(current, goal, maxDistanceMovedPerSecond);
        const auto axis = [&](bool ignored, bool keepGoal, float now, float dampedValue, float goalValue) {
            if (ignored) return 0.0f;
            return (keepGoal ? goalValue : dampedValue) - now;
        };
        // Replaces the step computed above, so the ignored axes have to be zeroed again. An axis
        // set in smoothIgnored covers its whole way to the goal in one tick.
        step = {axis(ignoreX, smoothIgnored.x, current.x, damped.x, goal.x),
                axis(ignoreY, smoothIgnored.y, current.y, damped.y, goal.y),
                axis(ignoreZ, smoothIgnored.z, current.z, damped.z, goal.z)};
    } else if (smooth) {
        // Limits the length of the whole step, not each axis: at 1 per second and a delta of 0.02,
        // a step of length 3 is cut to 0.02.
        step = engine::Vector3::clampMagnitude(step, maxDistanceMovedPerSecond * engine::Time::deltaTime());
    }
    moved->setPosition(current + step);
}

PP_TYPE_IMPL(SmoothFollowTransform)
