/*
 * Small components that change the rig's angles, paddings, smoothing and damping, or the main
 * camera's position, field of view, culling mask and clearing, when they are enabled or started.
 * Gradual changes to the rig go through tweenSetting(), which needs a fixed end value, so the "by"
 * movers add their amount to the value found at that moment. Components that can restore save the
 * old value before they write, and their onDisable puts something back only with the matching
 * switch on. They don't know of each other: when two change the same setting, the last write
 * counts.
 */
#include "game/services/camera/CameraMoversAndSetters.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "game/services/camera/CameraUtils.h"

namespace {

constexpr float kFullTurn = 360;

// A tween of one float setting of the rig, bound to it.
engine::TweenHandle tweenSetting(CameraMultiTarget& rig, float CameraMultiTarget::*setting, float end,
                                 float duration, engine::Ease ease) {
    // The pointer is copied into the lambdas because they run long after this call. A caller that
    // drops the returned handle can't stop the tween later, so it runs to its end even if the
    // component is disabled.
    CameraMultiTarget* r = &rig;
    return engine::Tweens::to(
               r, [r, setting] { return r->*setting; }, [r, setting](float v) { r->*setting = v; }, end,
               std::max(0.0f, duration))
        .setEase(ease);
}

}  // namespace

// Copies only the position of this object, once per enable; the camera's rotation stays.
void MoveCameraTo::onEnable() {
    if (engine::Camera* main = engine::Camera::main()) main->transform().setPosition(transform().position());
}

// Pitch.

void MovePitchBy::describe(engine::TypeBuilder<MovePitchBy>& t) {
    t.field("moveBy", &MovePitchBy::moveBy)
        .field("duration", &MovePitchBy::duration)
        .field("ease", &MovePitchBy::ease)
        .field("waitForEndOfFrame", &MovePitchBy::waitForEndOfFrame)
        .operation("movePitchBy", &MovePitchBy::movePitchBy);
}

// Runs on every enable, and each run starts from the pitch of that moment: with moveBy 10, two
// enables with a finished move each raise the pitch by 20.
void MovePitchBy::onEnable() {
    if (waitForEndOfFrame)
        startTask(doMoveAfterTwoFrames());
    else
        move();
}

// The pitch is read in move(), after both waits, so changes made to it in the meantime are part of
// the start value.
engine::Task MovePitchBy::doMoveAfterTwoFrames() {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    move();
}

void MovePitchBy::move() {
    // Stored before the test for a zero moveBy, because movePitchBy() works through this handle. A
    // component with moveBy 0 thus moves nothing by itself but still serves those calls.
    cameraTarget = CameraUtils::mainCameraRig();
    CameraMultiTarget* rig = cameraTarget.get();
    if (!rig || moveBy == 0) return;
    // A pitch of 30 with moveBy -10 ends at 20.
    tweenSetting(*rig, &CameraMultiTarget::pitch, rig->pitch + moveBy, duration, ease);
}

// Changes the pitch at once, without a tween. Until move() has found a rig it does nothing.
void MovePitchBy::movePitchBy(float amount) {
    if (CameraMultiTarget* rig = cameraTarget.get()) rig->pitch += amount;
}

void MovePitchTo::describe(engine::TypeBuilder<MovePitchTo>& t) {
    t.field("targetPitch", &MovePitchTo::targetPitch)
        .field("duration", &MovePitchTo::duration)
        .field("ease", &MovePitchTo::ease);
}

// The end is the absolute targetPitch, whatever the pitch is now. The handle is kept for
// onDisable().
void MovePitchTo::onEnable() {
    if (CameraMultiTarget* rig = CameraUtils::mainCameraRig())
        tween = tweenSetting(*rig, &CameraMultiTarget::pitch, targetPitch, duration, ease);
}

// Always stops the tween and leaves the pitch where it stood; there is no way back to the old one.
void MovePitchTo::onDisable() {
    tween.kill();
    tween = {};
}

// Yaw.

void MoveYawBy::describe(engine::TypeBuilder<MoveYawBy>& t) {
    t.field("moveBy", &MoveYawBy::moveBy)
        .field("duration", &MoveYawBy::duration)
        .field("ease", &MoveYawBy::ease)
        .field("waitForEndOfFrame", &MoveYawBy::waitForEndOfFrame)
        .operation("moveYawBy", &MoveYawBy::moveYawBy);
}

// Hooked to start, so the move happens once per component and not on every enable.
void MoveYawBy::start() {
    startTask(doMoveAfterTwoFrames());
}

engine::Task MoveYawBy::doMoveAfterTwoFrames() {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    // Looked up after the waits, so a main camera that appears during them is still found. As with
    // the pitch, the handle is stored before a zero moveBy ends the task, for the sake of
    // moveYawBy().
    cameraTarget = CameraUtils::mainCameraRig();
    CameraMultiTarget* rig = cameraTarget.get();
    if (!rig || moveBy == 0) co_return;
    // An unset ease becomes linear here, and the field itself is changed. The other movers pass
    // theirs on as it is.
    if (ease == engine::Ease::Unset) ease = engine::Ease::Linear;
    tweenSetting(*rig, &CameraMultiTarget::yaw, rig->yaw + moveBy, duration, ease);
}

// An immediate step that has no effect until the waiting task has found the rig.
void MoveYawBy::moveYawBy(float amount) {
    if (CameraMultiTarget* rig = cameraTarget.get()) rig->yaw += amount;
}

void MoveYawTo::describe(engine::TypeBuilder<MoveYawTo>& t) {
    t.field("targetYaw", &MoveYawTo::targetYaw)
        .field("duration", &MoveYawTo::duration)
        .field("ease", &MoveYawTo::ease)
        .field("optionalCamera", &MoveYawTo::optionalCamera)
        .field("killTweenOnDisable", &MoveYawTo::killTweenOnDisable)
        .field("restoreOnDisable", &MoveYawTo::restoreOnDisable)
        .field("waitForEndOfFrame", &MoveYawTo::waitForEndOfFrame)
        .field("originalYaw", &MoveYawTo::originalYaw);
}

// The level start can reach a component that is switched off; it must not move the camera then.
void MoveYawTo::initialize() {
    if (!isActiveAndEnabled()) return;
    if (waitForEndOfFrame)
        startTask(doMoveAtEndOfFrame());
    else
        move();
}

engine::Task MoveYawTo::doMoveAtEndOfFrame() {
    co_await engine::endOfFrame();
    move();
}

// The rig and its yaw are saved before the tween writes, and moved_ stays empty if there is no
// rig, so onDisable() restores only after a real move.
void MoveYawTo::move() {
    CameraMultiTarget* rig = CameraUtils::cameraRig(optionalCamera.get());
    if (!rig) return;
    moved_ = rig;
    originalYaw = rig->yaw;
    // The yaw is tweened as a plain number, not along the shorter way round: from 350 to 10 it
    // turns back through 340 degrees instead of on through 20.
    tween = tweenSetting(*rig, &CameraMultiTarget::yaw, targetYaw, duration, ease);
}

void MoveYawTo::onDisable() {
    // Before the move there is no original yaw to go back to.
    CameraMultiTarget* rig = moved_.get();
    if (restoreOnDisable && rig) rig->yaw = originalYaw;
    // Without killTweenOnDisable the tween keeps running and its handle is kept.
    if (killTweenOnDisable) {
        tween.kill();
        tween = {};
    }
}

void SetYaw::describe(engine::TypeBuilder<SetYaw>& t) {
    t.field("restoreOnDisable", &SetYaw::restoreOnDisable)
        .field("yaw", &SetYaw::yaw)
        .field("originalYaw", &SetYaw::originalYaw);
}

// Sets the yaw in one step. The old yaw is saved on each enable, so a disable goes back to the
// value from just before the latest one.
void SetYaw::onEnable() {
    cameraTarget = CameraUtils::mainCameraRig();
    CameraMultiTarget* rig = cameraTarget.get();
    if (!rig) return;
    originalYaw = rig->yaw;
    rig->yaw = yaw;
}

// Uses the rig found on enable, not the present main one, since originalYaw belongs to that rig.
void SetYaw::onDisable() {
    CameraMultiTarget* rig = cameraTarget.get();
    if (restoreOnDisable && rig) rig->yaw = originalYaw;
}

void RotateYawConstantly::describe(engine::TypeBuilder<RotateYawConstantly>& t) {
    t.field("speed", &RotateYawConstantly::speed)
        .field("optionalCamera", &RotateYawConstantly::optionalCamera);
}

// The rig is looked up just this once; if none is found, update() has nothing to turn.
void RotateYawConstantly::start() {
    cameraMultiTarget = CameraUtils::cameraRig(optionalCamera.get());
}

// Scaled by the frame time, so speed is in degrees per second: 90 with a frame of 0.02 seconds
// adds 1.8. The yaw is not wrapped and grows past 360.
void RotateYawConstantly::update() {
    if (CameraMultiTarget* rig = cameraMultiTarget.get()) rig->yaw += speed * engine::Time::deltaTime();
}

// Brings a yaw into 0..360 with both ends allowed, so 360 stays 360. 725 gives 5, 720 gives 360,
// and NaN or infinity gives 0.
float ContainCameraYaw::containedYaw(float yaw) {
    if (!std::isfinite(yaw)) return 0;
    // Whole turns taken off at once: subtracting one turn at a time never ends on a huge value.
    if (yaw > kFullTurn) {
        yaw = std::fmod(yaw, kFullTurn);
        if (yaw == 0) yaw = kFullTurn;  // a whole number of turns above 360 stops at 360
    }
    // fmod keeps the sign of its first argument, so a negative yaw needs one turn added: -450
    // leaves -90 and becomes 270. A whole number of negative turns leaves zero and gets nothing
    // added.
    if (yaw < 0) {
        yaw = std::fmod(yaw, kFullTurn);
        if (yaw < 0) yaw += kFullTurn;
    }
    return yaw;
}

// Taking off whole turns doesn't change where the camera faces, but it shortens later tweens: a
// yaw of 730 becomes 10, so a move to 20 then turns 10 degrees instead of back through 710.
void ContainCameraYaw::onEnable() {
    if (CameraMultiTarget* rig = CameraUtils::mainCameraRig()) rig->yaw = containedYaw(rig->yaw);
}

void OrientCameraImmediatelyWhenFar::start() {
    startTask(doOrientAtEndOfFrame());
}

// Waits first, so that the targets and the camera's position are read at the end of the frame.
engine::Task OrientCameraImmediatelyWhenFar::doOrientAtEndOfFrame() {
    co_await engine::endOfFrame();
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    const engine::Camera* main = engine::Camera::main();
    // Without targets there is nothing to frame, and the camera stays where it is.
    if (!rig || !main || rig->getTargets().empty()) co_return;
    const std::optional<PositionAndRotation> framing = rig->targetPositionAndRotation();
    if (!framing) co_return;
    const engine::Vector3 away = main->transform().position() - framing->position;
    // Compares squared lengths, which saves a square root. A camera exactly at the limit is not
    // moved; beyond it the rig skips its gradual approach.
    if (away.sqrMagnitude() > kFarDistance * kFarDistance) rig->alignCameraImmediately();
}

// Paddings.

void AddCameraPadding::describe(engine::TypeBuilder<AddCameraPadding>& t) {
    t.field("paddingLeft", &AddCameraPadding::paddingLeft)
        .field("paddingRight", &AddCameraPadding::paddingRight)
        .field("paddingUp", &AddCameraPadding::paddingUp)
        .field("paddingDown", &AddCameraPadding::paddingDown)
        .field("duration", &AddCameraPadding::duration)
        .field("ease", &AddCameraPadding::ease);
}

// Amounts are added to the paddings found now: 2 on the left with an amount of 1.5 ends at 3.5.
// Each enable adds them again.
void AddCameraPadding::onEnable() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    if (!rig) return;
    const std::pair<float CameraMultiTarget::*, float> sides[] = {
        {&CameraMultiTarget::paddingLeft, paddingLeft},
        {&CameraMultiTarget::paddingRight, paddingRight},
        {&CameraMultiTarget::paddingUp, paddingUp},
        {&CameraMultiTarget::paddingDown, paddingDown}};
    // A side with amount 0 also gets a tween, which holds that padding at its present value for
    // the duration.
    for (const auto& [setting, amount] : sides)
        tweens.push_back(tweenSetting(*rig, setting, rig->*setting + amount, duration, ease));
}

void SetCameraPadding::describe(engine::TypeBuilder<SetCameraPadding>& t) {
    t.field("setLeft", &SetCameraPadding::setLeft)
        .field("setRight", &SetCameraPadding::setRight)
        .field("setUp", &SetCameraPadding::setUp)
        .field("setDown", &SetCameraPadding::setDown)
        .field("paddingLeft", &SetCameraPadding::paddingLeft)
        .field("paddingRight", &SetCameraPadding::paddingRight)
        .field("paddingUp", &SetCameraPadding::paddingUp)
        .field("paddingDown", &SetCameraPadding::paddingDown)
        .field("duration", &SetCameraPadding::duration)
        .field("ease", &SetCameraPadding::ease)
        .field("killTweenOnDisable", &SetCameraPadding::killTweenOnDisable);
}

// The ends are absolute values here. Each side has its own flag because 0 is a valid padding and
// can't mean "leave this side alone"; a side without its flag gets no tween.
void SetCameraPadding::onEnable() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    if (!rig) return;
    struct Side {
        bool set;
        float CameraMultiTarget::*setting;
        float value;
    };
    for (const Side& side : {Side{setLeft, &CameraMultiTarget::paddingLeft, paddingLeft},
                             Side{setRight, &CameraMultiTarget::paddingRight, paddingRight},
                             Side{setUp, &CameraMultiTarget::paddingUp, paddingUp},
                             Side{setDown, &CameraMultiTarget::paddingDown, paddingDown}})
        if (side.set) tweens.push_back(tweenSetting(*rig, side.setting, side.value, duration, ease));
}

// Stops the tweens where they stand; the paddings reached so far remain. The list is emptied so
// that the next enable starts with its own tweens only.
void SetCameraPadding::onDisable() {
    if (!killTweenOnDisable) return;
    for (const engine::TweenHandle& t : tweens)
        t.kill();
    tweens.clear();
}

// Smoothing.

void SetCameraSmoothTime::describe(engine::TypeBuilder<SetCameraSmoothTime>& t) {
    t.field("smoothTime", &SetCameraSmoothTime::smoothTime)
        .field("delay", &SetCameraSmoothTime::delay)
        .field("unassignOnDisable", &SetCameraSmoothTime::unassignOnDisable)
        .field("originalSmoothTime", &SetCameraSmoothTime::originalSmoothTime);
}

// The old smooth time must be read before the task starts, because with no delay the task goes
// straight to overwriting it.
void SetCameraSmoothTime::onEnable() {
    rig_ = CameraUtils::mainCameraRig();
    CameraMultiTarget* rig = rig_.get();
    if (!rig) return;
    originalSmoothTime = rig->moveSmoothTime;
    pending_ = startTask(doSet(delay));
}

// A delay of 0 or less sets the value without waiting. The rig is fetched from its handle after
// the wait, since it may be gone by then.
engine::Task SetCameraSmoothTime::doSet(float wait) {
    if (wait > 0) co_await engine::waitSeconds(wait);
    if (CameraMultiTarget* rig = rig_.get()) rig->moveSmoothTime = smoothTime;
}

void SetCameraSmoothTime::onDisable() {
    // A delayed setting still waiting would undo what is put back here.
    pending_.stop();
    CameraMultiTarget* rig = rig_.get();
    // If the delay had not yet passed, this writes back the value the rig had on enable.
    if (unassignOnDisable && rig) rig->moveSmoothTime = originalSmoothTime;
}

void SetCameraDampingSpeed::describe(engine::TypeBuilder<SetCameraDampingSpeed>& t) {
    t.field("maxPositionDampSpeed", &SetCameraDampingSpeed::maxPositionDampSpeed)
        .field("maxRotationDampSpeed", &SetCameraDampingSpeed::maxRotationDampSpeed)
        .field("previousMaxPositionDampSpeed", &SetCameraDampingSpeed::previousMaxPositionDampSpeed)
        .field("previousMaxRotationDampSpeed", &SetCameraDampingSpeed::previousMaxRotationDampSpeed)
        .field("unassignOnDisable", &SetCameraDampingSpeed::unassignOnDisable);
}

// Position and rotation limits are saved and replaced together, so both earlier values belong to
// the same moment.
void SetCameraDampingSpeed::onEnable() {
    rig_ = CameraUtils::mainCameraRig();
    CameraMultiTarget* rig = rig_.get();
    if (!rig) return;
    previousMaxPositionDampSpeed = rig->maxPositionDampSpeed;
    previousMaxRotationDampSpeed = rig->maxRotationDampSpeed;
    rig->maxPositionDampSpeed = maxPositionDampSpeed;
    rig->maxRotationDampSpeed = maxRotationDampSpeed;
}

// Nothing is put back once there is no main camera.
void SetCameraDampingSpeed::onDisable() {
    CameraMultiTarget* rig = rig_.get();
    if (!unassignOnDisable || !rig || !engine::Camera::main()) return;
    rig->maxPositionDampSpeed = previousMaxPositionDampSpeed;
    rig->maxRotationDampSpeed = previousMaxRotationDampSpeed;
}

// The main camera.

void SetCameraFieldOfView::describe(engine::TypeBuilder<SetCameraFieldOfView>& t) {
    t.field("originalFieldOfView", &SetCameraFieldOfView::originalFieldOfView)
        .field("duration", &SetCameraFieldOfView::duration)
        .field("targetFieldOfView", &SetCameraFieldOfView::targetFieldOfView)
        .field("ease", &SetCameraFieldOfView::ease)
        .field("unassignOnDisable", &SetCameraFieldOfView::unassignOnDisable);
}

// The camera is remembered in changed_, so the restore reaches the one that was changed even if
// another is the main camera by then. A duration of 0 or less asks for a tween of length zero.
void SetCameraFieldOfView::onEnable() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    changed_ = main;
    originalFieldOfView = main->fieldOfView;
    engine::Tweens::to(
        main, [main] { return main->fieldOfView; }, [main](float v) { main->fieldOfView = v; },
        targetFieldOfView, std::max(0.0f, duration))
        .setEase(ease);
}

void SetCameraFieldOfView::onDisable() {
    engine::Camera* changed = changed_.get();
    if (unassignOnDisable && changed) changed->fieldOfView = originalFieldOfView;
}

void SetCameraTargetUpdateType::describe(engine::TypeBuilder<SetCameraTargetUpdateType>& t) {
    t.field("updateType", &SetCameraTargetUpdateType::updateType)
        .field("originalUpdateType", &SetCameraTargetUpdateType::originalUpdateType)
        .field("restoreOnDisable", &SetCameraTargetUpdateType::restoreOnDisable);
}

// The old type is read on every enable, before the new one is written, and goes with the rig held
// in rig_.
void SetCameraTargetUpdateType::onEnable() {
    rig_ = CameraUtils::mainCameraRig();
    CameraMultiTarget* rig = rig_.get();
    if (!rig) return;
    originalUpdateType = rig->updateType;
    rig->updateType = updateType;
}

void SetCameraTargetUpdateType::onDisable() {
    CameraMultiTarget* rig = rig_.get();
    if (restoreOnDisable && rig && engine::Camera::main()) rig->updateType = originalUpdateType;
}

void SetCameraCullingMask::describe(engine::TypeBuilder<SetCameraCullingMask>& t) {
    t.field("optionalCamera", &SetCameraCullingMask::optionalCamera)
        .field("cullingMask", &SetCameraCullingMask::cullingMask)
        .field("originalCullingMask", &SetCameraCullingMask::originalCullingMask)
        .field("restoreOnDisable", &SetCameraCullingMask::restoreOnDisable);
}

void SetCameraCullingMask::onEnable() {
    // An empty optionalCamera is filled with the main camera and stays so: later enables use the
    // same camera while it exists, even if the main one has changed.
    if (!optionalCamera) optionalCamera = engine::Camera::main();
    engine::Camera* c = optionalCamera.get();
    if (!c) return;
    // Tells onDisable() that originalCullingMask holds a mask really read from this camera and not
    // just its initial value.
    assigned_ = true;
    originalCullingMask = c->cullingMask;
    c->cullingMask = cullingMask;
}

void SetCameraCullingMask::onDisable() {
    engine::Camera* c = optionalCamera.get();
    // Only a mask this component replaced is put back.
    if (restoreOnDisable && c && assigned_) c->cullingMask = originalCullingMask;
    // Cleared in any case, so a further disable without an enable between can't write an old mask
    // again.
    assigned_ = false;
}

void SetCameraColor::describe(engine::TypeBuilder<SetCameraColor>& t) {
    t.field("color", &SetCameraColor::color).field("duration", &SetCameraColor::duration);
}

// Fades from the present background color to the set one. The old color is not saved, so disabling
// does not bring it back.
void SetCameraColor::onEnable() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    engine::Tweens::to(
        main, [main] { return main->backgroundColor; },
        [main](engine::Color c) { main->backgroundColor = c; }, color, std::max(0.0f, duration));
}

// Done in awake, ahead of any start code that relies on the parent. Without a main camera the
// object keeps the parent it has.
void SetCameraAsParent::awake() {
    if (engine::Camera* main = engine::Camera::main()) transform().setParent(&main->transform(), true);
}

void EnableCameraSolidColor::describe(engine::TypeBuilder<EnableCameraSolidColor>& t) {
    t.field("restoreOnDisable", &EnableCameraSolidColor::restoreOnDisable)
        .field("originalCameraClearFlags", &EnableCameraSolidColor::originalCameraClearFlags)
        .field("color", &EnableCameraSolidColor::color)
        .field("wasSet", &EnableCameraSolidColor::wasSet);
}

// Runs once per component, so enabling it again later does not set the flags again. wasSet is true
// only if a main camera was there to change.
void EnableCameraSolidColor::start() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    wasSet = true;
    originalCameraClearFlags = main->clearFlags;
    main->clearFlags = engine::CameraClearFlags::SolidColor;
}

void EnableCameraSolidColor::onDisable() {
    // Without a successful start the saved flags were never read from a camera, so they must not
    // be written to one.
    if (!wasSet) return;
    if (engine::Camera* main = engine::Camera::main(); main && restoreOnDisable)
        main->clearFlags = originalCameraClearFlags;
    // Reset even when nothing is restored, so only the first disable after start can act.
    wasSet = false;
}

void EnableSkybox::describe(engine::TypeBuilder<EnableSkybox>& t) {
    t.field("restoreOnDisable", &EnableSkybox::restoreOnDisable)
        .field("originalCameraClearFlags", &EnableSkybox::originalCameraClearFlags)
        .field("wasSet", &EnableSkybox::wasSet);
}

// Notes in wasSet that a main camera was found and changed; onDisable() does nothing without it.
void EnableSkybox::start() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    wasSet = true;
    originalCameraClearFlags = main->clearFlags;
    main->clearFlags = engine::CameraClearFlags::Skybox;
}

void EnableSkybox::onDisable() {
    if (!wasSet) return;
    if (engine::Camera* main = engine::Camera::main(); main && restoreOnDisable)
        main->clearFlags = engine::CameraClearFlags::SolidColor;
    wasSet = false;
}

PP_TYPE_IMPL(MoveCameraTo)
PP_TYPE_IMPL(MovePitchBy)
PP_TYPE_IMPL(MovePitchTo)
PP_TYPE_IMPL(MoveYawBy)
PP_TYPE_IMPL(MoveYawTo)
PP_TYPE_IMPL(SetYaw)
PP_TYPE_IMPL(RotateYawConstantly)
PP_TYPE_IMPL(ContainCameraYaw)
PP_TYPE_IMPL(OrientCameraImmediatelyWhenFar)
PP_TYPE_IMPL(AddCameraPadding)
PP_TYPE_IMPL(SetCameraPadding)
PP_TYPE_IMPL(SetCameraSmoothTime)
PP_TYPE_IMPL(SetCameraDampingSpeed)
PP_TYPE_IMPL(SetCameraFieldOfView)
PP_TYPE_IMPL(SetCameraTargetUpdateType)
PP_TYPE_IMPL(SetCameraCullingMask)
PP_TYPE_IMPL(SetCameraColor)
PP_TYPE_IMPL(SetCameraAsParent)
PP_TYPE_IMPL(EnableCameraSolidColor)
PP_TYPE_IMPL(EnableSkybox)
