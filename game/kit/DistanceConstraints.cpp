/*
 * Frame callbacks and end-of-frame tasks lead to a step that reads the current transforms and
 * writes a corrected one. Each component except MaintainRotation first checks its references
 * through reportMissing. The two distance constraints copy their state into a DistancePair and
 * back, so one rule serves both directions of the limit. The end-of-frame loops differ in
 * lifetime: some idle while the component is disabled, others end and depend on how they were
 * started, so check the start and the loop together before changing either.
 */
#include "game/kit/DistanceConstraints.h"

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "game/util/TransformUtils.h"

namespace {

using UpdateType = CameraMultiTarget::UpdateType;

// Logs `what` once for `component` until the reference is given again.
bool reportMissing(bool missing, bool& reported, const engine::Component& component, const char* what) {
    // Clearing the flag here lets a reference that is lost again later be logged a second time.
    if (!missing) {
        reported = false;
        return false;
    }
    if (!reported) engine::Log::error(component.name() + ": " + what + " is not set", &component);
    reported = true;
    return true;
}

}  // namespace

void DistancePair::apply(bool minimum, float limit, bool bMovesToA, bool correctMover, bool snapBack) {
    const engine::Vector3 a = objectA->position();
    const engine::Vector3 b = objectB->position();
    const float distance = (b - a).magnitude();
    // Exactly at the limit nothing is moved. With a limit of 2, a distance of 1.5 is corrected for
    // a minimum and a distance of 3 for a maximum.
    if (minimum ? distance < limit : distance > limit) {
        bool correctA = false;
        if (!bMovesToA) {
            // Movement is measured against the positions stored by the previous step, so this
            // choice depends on steps running regularly.
            const float movedA = (a - lastPositionObjectA).magnitude();
            const float movedB = (b - lastPositionObjectB).magnitude();
            // If A moved 0.4 and B 0.1, correctMover selects A, and without it B is selected. Both
            // comparisons are strict, so equal movement leaves correctA false.
            correctA = correctMover ? movedA > movedB : movedA < movedB;
        }
        engine::Transform& corrected = correctA ? *objectA : *objectB;
        // The direction below runs from the object that stays to the one that moves, so the
        // corrected object keeps its side: with the other at x = 1, its own x at 2 and a limit of
        // 3, it lands at x = 4.
        const engine::Vector3 other = correctA ? b : a;
        const engine::Vector3 own = correctA ? a : b;
        if (snapBack)
            corrected.setPosition(correctA ? lastPositionObjectA : lastPositionObjectB);
        else
            corrected.setPosition(other + (own - other).normalized() * limit);
    }
    lastPositionObjectA = a;
    lastPositionObjectB = b;
}

// ---- KeepMinimumDistanceBetweenObject ----

void KeepMinimumDistanceBetweenObject::step() {
    if (reportMissing(!objectA || !objectB, reportedMissing_, *this, "objectA or objectB")) return;
    // The pair holds copies of the last positions, so they must be written back after apply or the
    // next step would compare with stale ones.
    DistancePair pair{objectA, objectB, lastPositionObjectA, lastPositionObjectB};
    pair.apply(true, minDistance, bMovesToA, movedObjectMovesBack, snapBackToPreviousPosition);
    lastPositionObjectA = pair.lastPositionObjectA;
    lastPositionObjectB = pair.lastPositionObjectB;
}

void KeepMinimumDistanceBetweenObject::onEnable() {
    // The running check matters because the loop survives a disable; without it each new enable
    // would add another loop and the step would run several times a frame.
    if (updateType == UpdateType::EndOfFrame && !endOfFrameTask_.isRunning())
        endOfFrameTask_ = startTask(runAtEndOfFrame());
}

engine::Task KeepMinimumDistanceBetweenObject::runAtEndOfFrame() {
    for (;;) {
        co_await engine::endOfFrame();
        // Both conditions are tested again each frame, so the loop idles while disabled or while
        // another moment is chosen.
        if (enabled() && updateType == UpdateType::EndOfFrame) step();
    }
}

void KeepMinimumDistanceBetweenObject::update() {
    if (updateType == UpdateType::Update) step();
}

void KeepMinimumDistanceBetweenObject::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) step();
}

// ---- LimitDistanceBetweenObjects ----

void LimitDistanceBetweenObjects::step() {
    if (reportMissing(!objectA || !objectB, reportedMissing_, *this, "objectA or objectB")) return;
    DistancePair pair{objectA, objectB, lastPositionObjectA, lastPositionObjectB};
    // The last argument is snapBack: this constraint moves the object to the limit, never back to
    // its stored position.
    pair.apply(false, maxDistance, bMovesToA, leadingObjectMovesBackToFollowed, false);
    lastPositionObjectA = pair.lastPositionObjectA;
    lastPositionObjectB = pair.lastPositionObjectB;
}

void LimitDistanceBetweenObjects::start() {
    // The task starts whatever updateType is, so switching to EndOfFrame later works without a new
    // enable.
    startTask(runAtEndOfFrame());
}

engine::Task LimitDistanceBetweenObjects::runAtEndOfFrame() {
    for (;;) {
        co_await engine::endOfFrame();
        if (enabled() && updateType == UpdateType::EndOfFrame) step();
    }
}

void LimitDistanceBetweenObjects::update() {
    if (updateType == UpdateType::Update) step();
}

// ---- MaintainRotationToFaceTarget ----

void MaintainRotationToFaceTarget::step() {
    if (reportMissing(!rotatedObject || !target, reportedMissing_, *this, "rotatedObject or target")) return;
    const engine::Vector3 direction = (target->position() - rotatedObject->position()).normalized();
    const engine::Quaternion wanted = engine::Quaternion::lookRotation(direction);
    // Zero smoothing takes its own branch and reaches the wanted rotation in one step.
    if (smoothing == 0)
        rotatedObject->setRotation(wanted);
    else
        rotatedObject->setRotation(
            TransformUtils::smoothDampQuaternion(rotatedObject->rotation(), wanted, smoothing));
}

void MaintainRotationToFaceTarget::onEnable() {
    if (updateType == UpdateType::EndOfFrame) startTask(runAtEndOfFrame());
}

engine::Task MaintainRotationToFaceTarget::runAtEndOfFrame() {
    for (;;) {
        co_await engine::endOfFrame();
        // The loop ends here because the next enable starts a new one; if it went on idling, loops
        // would pile up.
        if (!enabled()) co_return;
        if (updateType == UpdateType::EndOfFrame) step();
    }
}

void MaintainRotationToFaceTarget::update() {
    if (updateType == UpdateType::Update) step();
}

// ---- KeepTransformBetweenTwoTransforms ----

bool KeepTransformBetweenTwoTransforms::midpoint(engine::Vector3& out) {
    if (reportMissing(!target || !betweenA || !betweenB, reportedMissing_, *this,
                      "target, betweenA or betweenB"))
        return false;
    const engine::Vector3 a = betweenA->position();
    // Half of the way from A to B: with A at x = 2 and B at x = 6 this gives 2 + 4 * 0.5 = 4.
    out = a + (betweenB->position() - a) * 0.5f;
    return true;
}

void KeepTransformBetweenTwoTransforms::record() {
    engine::Vector3 middle;
    // With a reference missing, recorded_ stays false, and step tries again once all are set.
    if (!midpoint(middle)) return;
    originalPosition = target->position();
    originalAveragePosition = middle;
    originalDistanceToAverage = originalPosition.y - middle.y;
    recorded_ = true;
}

void KeepTransformBetweenTwoTransforms::step() {
    engine::Vector3 middle;
    if (!midpoint(middle)) return;
    if (!recorded_) record();
    // The target moves by as much as the midpoint has moved since the record: target 5, midpoint
    // then 3 and now 7 give 5 + 4 = 9.
    target->setPosition(preserveOriginalOffset ? originalPosition + (middle - originalAveragePosition)
                                               : middle);
}

void KeepTransformBetweenTwoTransforms::start() {
    if (endOfFrame)
        startTask(runAtEndOfFrame());
    else
        record();
}

engine::Task KeepTransformBetweenTwoTransforms::runAtEndOfFrame() {
    co_await engine::endOfFrame();
    // Waiting for the first end of frame makes the recorded offset include what that frame's
    // updates did.
    record();
    while (isActiveAndEnabled()) {
        co_await engine::endOfFrame();
        step();
    }
}

void KeepTransformBetweenTwoTransforms::lateUpdate() {
    if (!endOfFrame) step();
}

// ---- KeepLookingAt ----

void KeepLookingAt::start() {
    cachedOffset = engine::Quaternion::euler(offset);
}

void KeepLookingAt::update() {
    if (reportMissing(!target, reportedMissing_, *this, "target")) return;
    const engine::Vector3 direction = target->position() - transform().position();
    // A target practically at the object's own position gives no direction to look in, so the
    // rotation is left as it is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    // The offset stands on the right so that it turns about the axes of the look rotation;
    // swapping the factors would turn about world axes.
    transform().setRotation(engine::Quaternion::lookRotation(direction) * engine::Quaternion::euler(offset));
}

// ---- KeepLightFacingAwayFromCamera ----

namespace {
CameraMultiTarget* rigOnMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<CameraMultiTarget>() : nullptr;
}
}  // namespace

void KeepLightFacingAwayFromCamera::awake() {
    cameraMultiTarget = rigOnMainCamera();
}

void KeepLightFacingAwayFromCamera::update() {
    // The main camera or its rig may not exist yet at awake, or may go away later, so an empty
    // handle is looked up again each frame.
    if (!cameraMultiTarget) cameraMultiTarget = rigOnMainCamera();
    if (reportMissing(!light || !cameraMultiTarget, reportedMissing_, *this,
                      "light or the camera rig on the main camera"))
        return;
    engine::Transform& lit = light->transform();
    const engine::Vector3 angles = lit.eulerAngles();
    lit.setRotation(engine::Quaternion::euler(angles.x, cameraMultiTarget->yaw, angles.z));
}

// ---- MaintainRotation ----

void MaintainRotation::onEnable() {
    // Computed once per enable and then only reapplied, so a later change of `rotation` takes
    // effect at the next enable.
    rotationQuaternion = engine::Quaternion::euler(transform().rotation() * rotation);
}

void MaintainRotation::lateUpdate() {
    (optionalTransform ? *optionalTransform : transform()).setRotation(rotationQuaternion);
}

PP_TYPE_IMPL(KeepMinimumDistanceBetweenObject)
PP_TYPE_IMPL(LimitDistanceBetweenObjects)
PP_TYPE_IMPL(MaintainRotationToFaceTarget)
PP_TYPE_IMPL(KeepTransformBetweenTwoTransforms)
PP_TYPE_IMPL(KeepLookingAt)
PP_TYPE_IMPL(KeepLightFacingAwayFromCamera)
PP_TYPE_IMPL(MaintainRotation)
