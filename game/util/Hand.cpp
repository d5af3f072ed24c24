/*
 * Drives the hand from three sides: pose changes, following and one-off moves. setPose() picks the
 * finger that move() later reads through centerTransform, and it records the rotation that
 * getRotation() returns. While followedObject is set, lateUpdate() rewrites the position every
 * time it runs, so a position set by move() lasts only until then.
 */
#include "game/util/Hand.h"

#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/transform_tweens.h"
#include "game/util/TransformUtils.h"

void Hand::describe(engine::TypeBuilder<Hand>& t) {
    t.field("hand", &Hand::hand)
        .field("middleFinger", &Hand::middleFinger)
        .field("pointingFingerTip", &Hand::pointingFingerTip)
        .field("followedObject", &Hand::followedObject)
        .field("offsetTransform", &Hand::offsetTransform)
        .field("centerTransform", &Hand::centerTransform)
        .field("ironTemplate", &Hand::ironTemplate)
        .field("currentPose", &Hand::currentPose);
}

// These strings must match the animator's trigger names exactly; several differ from the names of
// the enum values.
const char* Hand::triggerOf(Pose pose) {
    switch (pose) {
        case Pose::Hold:
            return "Hold";
        case Pose::Grab:
            return "Grab";
        case Pose::Fist:
            return "Make Fist";
        case Pose::Flat:
            return "Flatten";
        case Pose::Pinch:
            return "Pinch";
        case Pose::ThumbsUp:
            return "Thumbs Up";
        case Pose::Scoop:
            return "Scoop";
        case Pose::Point:
            return "Point";
    }
    // Reached only by a value cast from outside the enum; setPose() then fires no trigger and
    // picks no default finger.
    return "";
}

void Hand::awake() {
    animator = TransformUtils::find<engine::Animator>(&transform(), 2, false);
}

void Hand::setPose(Pose pose, std::optional<engine::Quaternion>, engine::Transform* fingerTransform) {
    // Asking for the current pose again changes nothing, not even the finger, so a new
    // fingerTransform is ignored until the pose changes. This includes Hold on a hand that still
    // has its initial pose.
    if (pose == currentPose) return;
    currentPose = pose;
    const std::string trigger = triggerOf(pose);
    engine::Transform* finger = fingerTransform;
    if (!trigger.empty()) {
        if (engine::Animator* a = animator.get()) a->setTrigger(trigger);
        // Only Flat uses the middle finger; the other poses use the pointing finger's tip. A
        // finger given by the caller wins over both.
        if (!finger) finger = pose == Pose::Flat ? middleFinger.get() : pointingFingerTip.get();
    }
    centerTransform = finger;
    // Replaces whatever setRotation() stored before, so a caller wanting its own rotation must set
    // it after the pose.
    targetRotation = transform().rotation();
}

void Hand::move(engine::Vector3 by) {
    // centerTransform must already be set, by a pose change or as a described field.
    setPosition(centerTransform->position() + by);
}

void Hand::lateUpdate() {
    engine::Transform* followed = followedObject.get();
    if (!followed) return;
    // Only the offset's local position counts: a followed object at (1, 2, 0) with an offset of
    // (0, 0.5, 0) puts the hand at (1, 2.5, 0).
    engine::Transform* offset = offsetTransform.get();
    // A world position written as a local one: the same while the hand has no moving parent.
    transform().setLocalPosition(followed->position() +
                                 (offset ? offset->localPosition() : engine::Vector3{}));
}

void Hand::moveBehindCamera(engine::Transform* moved, float movementDuration, bool disableHand,
                            float distance) {
    if (!moved) moved = followedObject.get();
    if (!moved) moved = &transform();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw engine::MissingReferenceError("No main camera to move the hand behind");
    const engine::Vector3 forward = camera->transform().forward();
    const engine::Vector3 from = moved->position();
    // The horizontal part of forward is not renormalised, so a tilted camera shortens the slide:
    // forward (0, -0.6, 0.8) with distance 5 moves z by -4.
    const engine::Vector3 to{from.x - forward.x * distance, from.y, from.z - forward.z * distance};
    // The callback runs later, when the hand may be gone, so it holds a handle and checks it
    // instead of keeping a raw pointer. It names the hand's object even when something else is
    // moved.
    const engine::Handle<engine::GameObject> own(&gameObject());
    engine::tween::move(moved, to, movementDuration).onComplete([own, disableHand] {
        if (engine::GameObject* object = own.get(); object && disableHand) object->setActive(false);
    });
}

void Hand::showIron() {
    engine::GameObject* prefab = ironTemplate.get();
    if (!prefab) throw engine::MissingReferenceError("The hand has no ironTemplate");
    engine::GameObject* made = engine::instantiate(*prefab, engine::Vector3{}, targetRotation, &transform());
    if (made) {
        // Resetting the local pose overrides the world position and targetRotation passed above,
        // so the item lines up with the hand's own transform.
        made->transform().setLocalPosition({});
        made->transform().setLocalRotation(engine::Quaternion::identity());
    }
    item = made;
    if (engine::Animator* a = animator.get()) a->gameObject().setActive(false);
}

PP_TYPE_IMPL(Hand)
