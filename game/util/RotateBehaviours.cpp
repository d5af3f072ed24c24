/*
 * Applies rotations to transforms, either directly or through tweens, with the work split by
 * engine callback. Work done in start or onEnable reads its inputs at that moment, so later
 * changes to them are not followed unless an update step reads them again. Several stepping
 * behaviours share the pattern of a reported flag kept per component, which limits a missing
 * reference to one log entry. The movement-driven ones carry a last position from step to step,
 * and what they turn depends on when that position is refreshed.
 */
#include "game/util/RotateBehaviours.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/random/rand.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"

namespace {

// Logs `what` once for `component` until the reference is given again.
bool reportMissing(bool missing, bool& reported, const engine::Component& component, const char* what) {
    if (!missing) {
        // Clearing the flag re-arms the log, so a reference that is set and later lost is reported
        // a second time.
        reported = false;
        return false;
    }
    if (!reported) engine::Log::error(component.name() + ": " + what + " is not set", &component);
    reported = true;
    return true;
}

// For one-shot callers: it keeps no flag, so each failed attempt logs again. Returning void lets a
// void caller log and leave in one statement.
void logMissing(const engine::Component& component, const char* what) {
    engine::Log::error(component.name() + ": " + what + " is not set", &component);
}

}  // namespace

// ---- RotateAround, RotateBy, RotateConstantly, RotateRandomly, RotateTo ----

void RotateAround::update() {
    if (reportMissing(!target || !pivot, reportedMissing_, *this, "target or pivot")) return;
    // Scaling by the frame time keeps the speed independent of frame rate: angle 90 in a 0.02 s
    // frame turns 1.8 degrees.
    target->rotateAround(pivot->position(), axis, angle * engine::Time::deltaTime());
}

void RotateBy::start() {
    if (!target) return logMissing(*this, "target");
    engine::Transform* t = target.get();
    const engine::TweenHandle tween = localSpace ? engine::tween::localRotate(t, angleDelta, duration)
                                                 : engine::tween::rotate(t, angleDelta, duration);
    // Relative makes angleDelta an offset from the rotation the target has, not a rotation to end
    // at.
    tween.setRelative().setEase(ease);
}

void RotateConstantly::step(float delta) {
    if (reportMissing(!target, reportedMissing_, *this, "target")) return;
    // With angleDelta (0, 90, 0), multiplier 2 and delta 0.02 this is a turn of 3.6 degrees about
    // y. It is multiplied on the right in both branches below, which is what makes it act about
    // the target's own axes.
    const engine::Quaternion turn = engine::Quaternion::euler(angleDelta * (multiplier * delta));
    if (localSpace)
        target->setLocalRotation(target->localRotation() * turn);
    else
        target->setRotation(target->rotation() * turn);
}

void RotateConstantly::update() {
    step(engine::Time::deltaTime());
}

void RotateRandomly::onEnable() {
    if (!rotatedObject) return logMissing(*this, "rotatedObject");
    const float x = engine::Rand::range(minRotation.x, maxRotation.x);
    const float y = engine::Rand::range(minRotation.y, maxRotation.y);
    const float z = engine::Rand::range(minRotation.z, maxRotation.z);
    rotatedObject->setRotation(engine::Quaternion::euler(x, y, z));
}

void RotateTo::onEnable() {
    if (!rotatedObject) return logMissing(*this, "rotatedObject");
    // Read once per enable: if the goal object turns while the tween runs, the tween still ends at
    // this rotation.
    const engine::Quaternion goal = (optionalTarget ? optionalTarget.get() : &transform())->rotation();
    engine::Transform* t = rotatedObject.get();
    const engine::TweenHandle tween = localSpace ? engine::tween::localRotateQuaternion(t, goal, duration)
                                                 : engine::tween::rotateQuaternion(t, goal, duration);
    tween.setEase(ease);
    // Each enable adds a handle, and without killTweenOnDisable they stay listed until killTween()
    // is called.
    tweens.push_back(tween);
}

void RotateTo::onDisable() {
    if (killTweenOnDisable) killTween();
}

void RotateTo::killTween() {
    for (const engine::TweenHandle& tween : tweens)
        tween.kill();
    // Dropping the handles keeps a later call from killing the same tweens again.
    tweens.clear();
}

// ---- RotateToFaceTarget ----

bool RotateToFaceTarget::wantedRotation(engine::Quaternion& out) {
    if (reportMissing(!targetToFace || !rotatedObject, reportedMissing_, *this,
                      "targetToFace or rotatedObject"))
        return false;
    // Rebuilt on each call, so a changed offset takes effect at the next one.
    offsetQuaternion = engine::Quaternion::euler(offset);
    const engine::Vector3 direction =
        ignoreAxis.stripWhenPositive(targetToFace->position() - rotatedObject->position());
    // The look rotation comes first and the offset is multiplied on the right; swapping them would
    // apply the offset about world axes.
    out = engine::Quaternion::lookRotation(direction) * offsetQuaternion;
    return true;
}

void RotateToFaceTarget::onEnable() {
    engine::Quaternion wanted;
    if (wantedRotation(wanted)) engine::tween::rotateQuaternion(rotatedObject.get(), wanted, duration);
}

void RotateToFaceTarget::update() {
    engine::Quaternion wanted;
    if (rotateConstantlyInUpdate && wantedRotation(wanted)) rotatedObject->setRotation(wanted);
}

// ---- wheels ----

void RotateWheelAccordingToMovement::start() {
    if (!target) target = &transform();
}

void RotateWheelAccordingToMovement::update() {
    if (!target) return;
    const engine::Vector3 position = target->position();
    const float distanceMoved = (position - lastPosition).magnitude();
    // Compares squares, so the limit is 1e-5 units. Returning before lastPosition is stored lets
    // very slow movement add up until it counts.
    if (distanceMoved * distanceMoved < 1e-10f) return;
    // Until a position has been recorded, the distance is not measured from a place the target
    // stood at, so it must not turn the wheel. Afterwards rotation (90, 0, 0) and 0.5 units moved
    // give 45 degrees about x.
    if (recorded_)
        target->setLocalRotation(target->localRotation() *
                                 engine::Quaternion::euler(rotation * distanceMoved));
    lastPosition = position;
    recorded_ = true;
}

void RotateWithMovement::start() {
    if (!target) target = &transform();
    // Recorded here so that the first update measures real movement.
    lastPosition = target->position();
}

void RotateWithMovement::update() {
    if (!target) return;
    const engine::Vector3 position = target->position();
    const engine::Vector3 moved = position - lastPosition;
    // Stored before the radius check, so the distance covered while the radius is invalid does not
    // come out as one big turn once it is corrected.
    lastPosition = position;
    // The radius is a divisor below, so zero must not get past this point.
    if (wheelRadius <= 0) {
        if (!reportedRadius_)
            engine::Log::error(name() + ": wheelRadius must be above 0; the wheel does not turn", this);
        reportedRadius_ = true;
        return;
    }
    reportedRadius_ = false;
    const float distanceMoved = moved.magnitude();
    if (distanceMoved <= 1e-4f) return;
    // Exactly sideways movement gives a dot product of 0 and counts as forwards.
    directionMultiplier = engine::Vector3::dot(moved.normalized(), target->forward()) >= 0 ? 1.0f : -1.0f;
    // Distance over circumference, in degrees: 1 unit moved with radius 0.5 is 1 / 3.1416 of a
    // turn, about 114.6 degrees.
    const float angle = distanceMoved / (wheelRadius * 2.0f * engine::mathf::PI) * 360.0f;
    transform().rotate(rotationAxis * (angle * directionMultiplier * (invertRotation ? -1.0f : 1.0f)));
}

void RotatingItem::start() {
    if (rotationNormal.sqrMagnitude() < 1e-10f) rotationNormal = engine::Vector3::up();
}

void RotatingItem::update() {
    // The vector is not normalized, so its length scales the speed: (0, 2, 0) turns at 100 degrees
    // per second.
    transform().rotate(rotationNormal * (50.0f * engine::Time::deltaTime()));
}

// ---- orienting ----

void OrientToCamera::onEnable() {
    if (!target) return logMissing(*this, "target");
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return logMissing(*this, "a main camera");
    target->setRotation(camera->transform().rotation() * engine::Quaternion::euler(offsetEulers));
}

void OrientToFaceObjects::onEnable() {
    startTask(orientAtEndOfFrame());
}

engine::Task OrientToFaceObjects::orientAtEndOfFrame() {
    // Waiting means the positions are read after this frame's updates have moved things.
    co_await engine::endOfFrame();
    generate();
}

void OrientToFaceObjects::generate() {
    if (!targetToOrient || !sourceObject || !targetObject)
        return logMissing(*this, "targetToOrient, sourceObject or targetObject");
    const engine::Vector3 source = sourceObject->position();
    const engine::Vector3 direction = (targetObject->position() - source).normalized();
    // With the source at the origin, the target at (0, 0, 10) and a distance of 5, the object
    // lands at (0, 0, 5) facing +z.
    targetToOrient->setPositionAndRotation(source + direction * distanceFromCamera,
                                           engine::Quaternion::lookRotation(direction));
}

void OrientToMovement::start() {
    if (target) lastPosition = target->position();
}

// Forgets the displacement gathered so far, for example after a teleport, but leaves `moving` as
// it is.
void OrientToMovement::reset() {
    if (target) lastPosition = target->position();
}

void OrientToMovement::setMoving(bool b) {
    // Only a real change restarts the clock; the repeated setMoving(true) calls from step() leave
    // it alone.
    if (b != moving) movingChangeTimestamp = engine::Time::time();
    moving = b;
}

void OrientToMovement::update() {
    if (updateType == SmoothFollowTransform::UpdateType::Update) step();
}

void OrientToMovement::fixedUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::FixedUpdate) step();
}

void OrientToMovement::lateUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::LateUpdate) step();
}

void OrientToMovement::step() {
    if (reportMissing(!target, reportedMissing_, *this, "target")) return;
    const engine::Vector3 position = target->position();
    // Measured from the last turn, not the last step: at 0.06 units per step and a threshold of
    // 0.15, the third step (0.18) turns the target.
    engine::Vector3 planar = position - lastPosition;
    // Height is dropped so that climbing or falling neither triggers a turn nor tilts the target.
    planar.y = 0;
    if (planar.magnitude() > didMoveDistanceThreshold) {
        lastPosition = position;
        setMoving(true);
        target->setRotation(engine::Quaternion::lerp(
            target->rotation(), engine::Quaternion::lookRotation(planar), rotationSmoothing));
    } else if (moving && engine::Time::time() - movingChangeTimestamp > kMovementEndDelay) {
        // Drops the small leftover displacement, so the next movement is measured from where this
        // one ended.
        lastPosition = position;
        setMoving(false);
    }
}

void FaceCamera::start() {
    // Must be taken before face() overwrites the rotation, since the ignored axes are restored
    // from it.
    originalEuler = transform().eulerAngles();
    face();
}

void FaceCamera::update() {
    if (continuous && (!optionalRenderer || optionalRenderer->isVisible())) face();
}

void FaceCamera::face() {
    engine::Camera* camera = engine::Camera::main();
    if (reportMissing(!camera, reportedMissing_, *this, "a main camera")) return;
    engine::Vector3 angles =
        engine::Quaternion::lookRotation(camera->transform().position() - transform().position())
            .eulerAngles();
    // The offset is still added to a restored axis: a starting y of 30 with offset y 10 gives 40.
    // As the angles are computed afresh on each call, the offset does not build up.
    if (ignoredAxis.x) angles.x = originalEuler.x;
    if (ignoredAxis.y) angles.y = originalEuler.y;
    if (ignoredAxis.z) angles.z = originalEuler.z;
    transform().setEulerAngles(offset + angles);
}

void TransferOrientationToParent::onEnable() {
    if (!child) return logMissing(*this, "child");
    engine::Transform* parent = child->parent();
    if (!parent) return logMissing(*this, "a parent of child");
    // Both values are read before the parent is touched, because moving the parent carries the
    // child along and would change its world pose.
    const engine::Quaternion rotation = child->rotation();
    const engine::Vector3 position = child->position();
    parent->setRotation(rotation);
    parent->setPosition(position);
    // With the parent now at the saved pose, clearing the local pose puts the child back where it
    // stood. Other children of that parent move with it.
    child->setLocalRotation(engine::Quaternion::identity());
    child->setLocalPosition(engine::Vector3::zero());
}

PP_TYPE_IMPL(RotateAround)
PP_TYPE_IMPL(RotateBy)
PP_TYPE_IMPL(RotateConstantly)
PP_TYPE_IMPL(RotateRandomly)
PP_TYPE_IMPL(RotateTo)
PP_TYPE_IMPL(RotateToFaceTarget)
PP_TYPE_IMPL(RotateWheelAccordingToMovement)
PP_TYPE_IMPL(RotateWithMovement)
PP_TYPE_IMPL(RotatingItem)
PP_TYPE_IMPL(OrientToCamera)
PP_TYPE_IMPL(OrientToFaceObjects)
PP_TYPE_IMPL(OrientToMovement)
PP_TYPE_IMPL(FaceCamera)
PP_TYPE_IMPL(TransferOrientationToParent)
