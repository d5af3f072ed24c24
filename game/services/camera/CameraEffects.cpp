/*
 * Camera effects that find the rig or the main camera when they begin and stop or undo their work
 * in onDisable, as far as their switches ask for it. The shake works frame by frame: update()
 * moves the rig's object only by the change of its own offset, so it adds to whatever else moves
 * that object. The sways and the pulse read the present value first, hand the movement to tweens
 * and keep the handles, because a tween runs on by itself until it is killed. The look-at either
 * turns the camera itself or steers the rig's angles.
 */
#include "game/services/camera/CameraEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraUtils.h"

namespace {

// Below this squared length an offset counts as none.
constexpr float kNoOffset = 1e-10f;

// A sway of one float setting of the rig to original + range and back, each half over `duration` with a
// sine ease in and out, looping for ever.
engine::TweenHandle swayOf(CameraMultiTarget& rig, float CameraMultiTarget::*setting, float range,
                           float original, float duration) {
    // The lambdas outlive this call, so they copy this pointer and the member pointer instead of
    // capturing the parameters by reference.
    CameraMultiTarget* r = &rig;
    const auto get = [r, setting] { return r->*setting; };
    const auto set = [r, setting](float v) { r->*setting = v; };
    // A negative duration counts as zero.
    const float half = std::max(0.0f, duration);
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    // Both ends are fixed numbers taken before the start, so the loop can't drift. With original
    // 10, range 20 and duration 2 the setting goes from 10 to 30 in two seconds and back to 10 in
    // two more, then again. A negative range sways to the other side.
    sequence.append(engine::Tweens::to(r, get, set, original + range, half).setEase(engine::Ease::InOutSine))
        .append(engine::Tweens::to(r, get, set, original, half).setEase(engine::Ease::InOutSine))
        .setLoops(-1)
        .setTarget(r);
    return sequence;
}

}  // namespace

// Shake.

void ShakeCamera::describe(engine::TypeBuilder<ShakeCamera>& t) {
    // The running state (_trauma and the two last offsets) is listed next to the settings, but
    // start() sets _trauma anew from trauma.
    t.field("trauma", &ShakeCamera::trauma)
        .field("_trauma", &ShakeCamera::_trauma)
        .field("_lastPosition", &ShakeCamera::_lastPosition)
        .field("_lastRotation", &ShakeCamera::_lastRotation)
        .field("TraumaExponent", &ShakeCamera::TraumaExponent)
        .field("MaximumAngularShake", &ShakeCamera::MaximumAngularShake)
        .field("MaximumTranslationShake", &ShakeCamera::MaximumTranslationShake)
        .field("camera", &ShakeCamera::camera)
        .field("strongOnAndroid", &ShakeCamera::strongOnAndroid)
        .field("strongOniOS2", &ShakeCamera::strongOniOS2)
        .operation("InduceStress", &ShakeCamera::InduceStress);
}

// Replaces whatever _trauma held with the start trauma, limited to 0..1: a trauma of 0.98 with the
// bonus gives 1.03 and so 1. The bonus is added to the field itself, so trauma reads higher
// afterwards.
void ShakeCamera::start() {
    camera = CameraUtils::mainCameraRig();
    if (strongOnAndroid) trauma += kStrongTraumaBonus;
    _trauma = engine::mathf::clamp01(trauma);
}

// Stress adds up but never passes full: 0.8 plus 0.5 gives 1. A negative stress calms the shake,
// down to 0. This does not enable a disabled component.
void ShakeCamera::InduceStress(float Stress) {
    _trauma = engine::mathf::clamp01(_trauma + Stress);
}

// Null before start() has found a rig and whenever the handle no longer leads to one; update()
// then skips the frame and the trauma doesn't fall.
engine::Transform* ShakeCamera::getTarget() const {
    CameraMultiTarget* rig = camera.get();
    return rig ? &rig->transform() : nullptr;
}

// Three cases follow: trauma left, so shake and return; nothing left and no offset in place, so
// idle; or an offset still in place, so take it off and switch off.
void ShakeCamera::update() {
    engine::Transform* target = getTarget();
    if (!target) return;
    // A negative or non-finite exponent from content would turn a spent trauma into a full shake.
    const float exponent = std::isfinite(TraumaExponent) ? std::max(0.0f, TraumaExponent) : 1.0f;
    // The test for a positive trauma matters with exponent 0, where pow(0, 0) is 1 and the shake
    // would never end. Larger exponents soften weak trauma: 0.5 with exponent 2 gives strength
    // 0.25, so a maximum of 5 degrees becomes about 1.25.
    const float strength = _trauma > 0 ? std::pow(_trauma, exponent) : 0.0f;
    if (strength > 0) {
        // The offset applied last frame is still part of the target's pose, so it is kept until
        // the new one has been worked out.
        const engine::Vector3 previousPosition = _lastPosition;
        const engine::Vector3 previousRotation = _lastRotation;
        const float at = kNoiseFrequency * engine::Time::time();
        // Rows between the lattice lines: on a lattice point the noise is exactly its middle, so whole rows
        // would leave the camera unshaken every frame in which 25 * time is a whole number.
        const auto noise = [at](int k) { return 2 * engine::mathf::perlinNoise(float(k) + 0.5f, at) - 1; };
        // Each axis reads its own noise row, 0 to 2 here and 3 to 5 for the rotation, so the axes
        // don't move in step.
        _lastPosition =
            engine::Vector3{MaximumTranslationShake.x * noise(0), MaximumTranslationShake.y * noise(1),
                            MaximumTranslationShake.z * noise(2)} *
            strength;
        _lastRotation = engine::Vector3{MaximumAngularShake.x * noise(3), MaximumAngularShake.y * noise(4),
                                        MaximumAngularShake.z * noise(5)} *
                        strength;
        // Only the difference is applied. If the last x offset was 0.3 and the new one is 0.1, the
        // object moves by -0.2, and movement from elsewhere is kept.
        target->setLocalPosition(target->localPosition() + (_lastPosition - previousPosition));
        target->setLocalRotation(
            engine::Quaternion::euler(target->localEulerAngles() + _lastRotation - previousRotation));
        // Lowered after use, so this frame still shakes at the old strength. A trauma of 0.5 is
        // spent after half a second.
        _trauma = engine::mathf::clamp01(_trauma - engine::Time::deltaTime());
        return;
    }
    // With no offset to remove the component stays enabled and waits for InduceStress. The limit
    // is a squared length, so it stands for 0.00001 units or degrees.
    if (_lastPosition.sqrMagnitude() < kNoOffset && _lastRotation.sqrMagnitude() < kNoOffset) return;
    target->setLocalPosition(target->localPosition() - _lastPosition);
    target->setLocalRotation(engine::Quaternion::euler(target->localEulerAngles() - _lastRotation));
    // Cleared once subtracted, so a later shake starts from no offset and can't take this one off
    // twice.
    _lastPosition = engine::Vector3::zero();
    _lastRotation = engine::Vector3::zero();
    setEnabled(false);
}

// Enables the rig on every disable, not just after a finished shake.
void ShakeCamera::onDisable() {
    if (CameraMultiTarget* rig = camera.get()) rig->setEnabled(true);
}

// Party effect.

void CameraPartyEffect::describe(engine::TypeBuilder<CameraPartyEffect>& t) {
    // The tweens list is left out: it holds only handles made while running.
    t.field("yawRange", &CameraPartyEffect::yawRange)
        .field("pitchRange", &CameraPartyEffect::pitchRange)
        .field("rollRange", &CameraPartyEffect::rollRange)
        .field("paddingRange", &CameraPartyEffect::paddingRange)
        .field("duration", &CameraPartyEffect::duration)
        .field("optionalCamera", &CameraPartyEffect::optionalCamera)
        .field("killTweenOnDisable", &CameraPartyEffect::killTweenOnDisable)
        .field("restoreOnDisable", &CameraPartyEffect::restoreOnDisable)
        .field("waitForEndOfFrame", &CameraPartyEffect::waitForEndOfFrame);
}

// build() reads the rig's present values as the originals. Waiting for the end of the frame lets
// changes made earlier in that frame count as well.
void CameraPartyEffect::initialize() {
    if (waitForEndOfFrame)
        startTask(doBuildAtEndOfFrame());
    else
        build();
}

engine::Task CameraPartyEffect::doBuildAtEndOfFrame() {
    co_await engine::endOfFrame();
    build();
}

// Without a rig no sway is made. Every sway takes the value at this moment as the one it returns
// to, and the four paddings share one range, so they grow and shrink together.
void CameraPartyEffect::build() {
    CameraMultiTarget* rig = CameraUtils::cameraRig(optionalCamera.get());
    if (!rig) return;
    createTween(*rig, &CameraMultiTarget::yaw, yawRange, rig->yaw);
    createTween(*rig, &CameraMultiTarget::pitch, pitchRange, rig->pitch);
    createTween(*rig, &CameraMultiTarget::roll, rollRange, rig->roll);
    createTween(*rig, &CameraMultiTarget::paddingDown, paddingRange, rig->paddingDown);
    createTween(*rig, &CameraMultiTarget::paddingUp, paddingRange, rig->paddingUp);
    createTween(*rig, &CameraMultiTarget::paddingLeft, paddingRange, rig->paddingLeft);
    createTween(*rig, &CameraMultiTarget::paddingRight, paddingRange, rig->paddingRight);
}

engine::TweenHandle CameraPartyEffect::createTween(CameraMultiTarget& rig, float CameraMultiTarget::*setting,
                                                   float valueRange, float originalValue) {
    // The handle must be stored here, since onDisable() can kill only the sways listed in tweens.
    engine::TweenHandle t = swayOf(rig, setting, valueRange, originalValue, duration);
    tweens.push_back(t);
    return t;
}

// With killTweenOnDisable off the sways go on after the disable and their handles stay in the
// list.
void CameraPartyEffect::onDisable() {
    if (!killTweenOnDisable) return;
    for (const engine::TweenHandle& t : tweens)
        t.kill();
    tweens.clear();
}

// Sways of one angle.

void SwayCamera::describe(engine::TypeBuilder<SwayCamera>& t) {
    t.field("yawRange", &SwayCamera::yawRange)
        .field("duration", &SwayCamera::duration)
        .field("optionalCamera", &SwayCamera::optionalCamera)
        .field("killTweenOnDisable", &SwayCamera::killTweenOnDisable)
        .field("restoreOnDisable", &SwayCamera::restoreOnDisable)
        .field("waitForEndOfFrame", &SwayCamera::waitForEndOfFrame)
        .field("originalYaw", &SwayCamera::originalYaw);
}

void SwayCamera::initialize() {
    if (waitForEndOfFrame)
        startTask(doSwayAtEndOfFrame());
    else
        sway();
}

engine::Task SwayCamera::doSwayAtEndOfFrame() {
    co_await engine::endOfFrame();
    sway();
}

// The rig and its yaw are noted before the tween starts to change the yaw; onDisable() relies on
// both.
void SwayCamera::sway() {
    CameraMultiTarget* rig = CameraUtils::cameraRig(optionalCamera.get());
    if (!rig) return;
    swayed_ = rig;
    originalYaw = rig->yaw;
    tween = swayOf(*rig, &CameraMultiTarget::yaw, yawRange, originalYaw, duration);
}

// Restoring and killing are separate switches. If the yaw was 10 and stands at 23, killing alone
// leaves 23, while restoreOnDisable writes 10.
void SwayCamera::onDisable() {
    // Before its sway started there is no original yaw to go back to.
    CameraMultiTarget* rig = swayed_.get();
    if (restoreOnDisable && rig) rig->yaw = originalYaw;
    if (killTweenOnDisable) {
        tween.kill();
        tween = {};
    }
}

void SwayPitch::describe(engine::TypeBuilder<SwayPitch>& t) {
    t.field("pitchRange", &SwayPitch::pitchRange)
        .field("duration", &SwayPitch::duration)
        .field("optionalCamera", &SwayPitch::optionalCamera)
        .field("killTweenOnDisable", &SwayPitch::killTweenOnDisable)
        .field("restoreOnDisable", &SwayPitch::restoreOnDisable)
        .field("waitForEndOfFrame", &SwayPitch::waitForEndOfFrame)
        .field("originalPitch", &SwayPitch::originalPitch);
}

void SwayPitch::start() {
    if (waitForEndOfFrame)
        startTask(doSwayAtEndOfFrame());
    else
        sway();
}

engine::Task SwayPitch::doSwayAtEndOfFrame() {
    co_await engine::endOfFrame();
    sway();
}

// Leaves swayed_ empty when no rig is found, which is how onDisable() knows there is no pitch to
// put back.
void SwayPitch::sway() {
    CameraMultiTarget* rig = CameraUtils::cameraRig(optionalCamera.get());
    if (!rig) return;
    swayed_ = rig;
    originalPitch = rig->pitch;
    tween = swayOf(*rig, &CameraMultiTarget::pitch, pitchRange, originalPitch, duration);
}

void SwayPitch::onDisable() {
    CameraMultiTarget* rig = swayed_.get();
    if (restoreOnDisable && rig) rig->pitch = originalPitch;
    // The handle is emptied after the kill, so a second disable has no old tween to act on.
    if (killTweenOnDisable) {
        tween.kill();
        tween = {};
    }
}

// Field-of-view pulse.

void CameraFieldOfViewEffect::describe(engine::TypeBuilder<CameraFieldOfViewEffect>& t) {
    t.field("originalFieldOfView", &CameraFieldOfViewEffect::originalFieldOfView)
        .field("duration", &CameraFieldOfViewEffect::duration)
        .field("targetFieldOfView", &CameraFieldOfViewEffect::targetFieldOfView)
        .field("unassignOnDisable", &CameraFieldOfViewEffect::unassignOnDisable);
}

// The field of view is read before the pulse starts, since it is both the end of the way back and
// the value onDisable() restores. From 60 to a target of 40 with duration 1, the pulse takes two
// seconds in all. The eases make it leave and arrive gently but turn sharply at the target.
void CameraFieldOfViewEffect::onEnable() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    pulsed_ = main;
    originalFieldOfView = main->fieldOfView;
    const auto get = [main] { return main->fieldOfView; };
    const auto set = [main](float v) { main->fieldOfView = v; };
    const float half = std::max(0.0f, duration);
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    sequence.append(engine::Tweens::to(main, get, set, targetFieldOfView, half).setEase(engine::Ease::InSine))
        .append(engine::Tweens::to(main, get, set, originalFieldOfView, half).setEase(engine::Ease::OutSine))
        .setTarget(main);
    pulse_ = sequence;
}

// Acts on the camera that was pulsed, even if another one has become the main camera since.
void CameraFieldOfViewEffect::onDisable() {
    engine::Camera* pulsed = pulsed_.get();
    if (unassignOnDisable && pulsed) pulsed->fieldOfView = originalFieldOfView;
    // A pulse left running would write the field of view again after it was put back.
    pulse_.kill();
    pulse_ = {};
}

// Looking at an object.

void CameraKeepLookingAtObject::describe(engine::TypeBuilder<CameraKeepLookingAtObject>& t) {
    t.field("focusedObject", &CameraKeepLookingAtObject::focusedObject)
        .field("speed", &CameraKeepLookingAtObject::speed)
        .field("duration", &CameraKeepLookingAtObject::duration)
        .field("cameraTarget", &CameraKeepLookingAtObject::cameraTarget)
        .field("disableCameraTarget", &CameraKeepLookingAtObject::disableCameraTarget);
}

// Only a positive duration sets a timed end; with 0 or less the component stays until something
// else removes or disables it.
void CameraKeepLookingAtObject::start() {
    cameraTarget = CameraUtils::mainCameraRig();
    if (CameraMultiTarget* rig = cameraTarget.get(); rig && disableCameraTarget) rig->setEnabled(false);
    if (duration > 0) engine::destroy(this, duration);
}

void CameraKeepLookingAtObject::update() {
    const engine::GameObject* focused = focusedObject.get();
    engine::Camera* main = engine::Camera::main();
    if (!focused || !main) return;
    engine::Transform& view = main->transform();
    const engine::Vector3 direction = focused->transform().position() - view.position();
    // An object at the camera's own position gives no direction to look in, so the view stays as
    // it is.
    if (direction.sqrMagnitude() < kNoOffset) return;
    const engine::Quaternion look = engine::Quaternion::lookRotation(direction);
    if (disableCameraTarget) {
        // Turns by a share of the angle still left, so the turn slows as it nears the object:
        // speed 1 with a frame of 0.02 seconds covers 2 percent. The clamp stops a long frame or a
        // high speed from turning past it.
        view.setRotation(engine::Quaternion::slerp(
            view.rotation(), look, engine::mathf::clamp01(speed * engine::Time::deltaTime())));
        return;
    }
    // Here speed plays no part: the rig gets the full angles at once, and its roll is left alone.
    if (CameraMultiTarget* rig = cameraTarget.get()) {
        const engine::Vector3 angles = look.eulerAngles();
        rig->pitch = angles.x;
        rig->yaw = angles.y;
    }
}

// The rig is enabled whichever way the look-at worked, and also when the timed removal ends it.
void CameraKeepLookingAtObject::onDisable() {
    if (CameraMultiTarget* rig = cameraTarget.get()) rig->setEnabled(true);
}

PP_TYPE_IMPL(ShakeCamera)
PP_TYPE_IMPL(CameraPartyEffect)
PP_TYPE_IMPL(SwayCamera)
PP_TYPE_IMPL(SwayPitch)
PP_TYPE_IMPL(CameraFieldOfViewEffect)
PP_TYPE_IMPL(CameraKeepLookingAtObject)
