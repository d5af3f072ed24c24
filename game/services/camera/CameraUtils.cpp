/*
 * Drives the camera in two ways. The blend functions mix definitions into the rig or into another
 * definition, and the yaw tween also goes through the rig. The fitting functions skip the rig and
 * move the main camera's transform: calculateLimits turns half sizes into distances, the larger
 * distance wins so that both directions fit, and the camera's pitch decides how that distance
 * splits into height and depth.
 */
#include "game/services/camera/CameraUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"

void CameraUtils::blendCamera(float time, CameraMultiTargetDefinition* from,
                              CameraMultiTargetDefinition* to) {
    if (!from || !to) return;
    // The swap to clones comes before the lists are compared, as it may change which objects a
    // definition holds.
    from->trySwapWithCloned();
    to->trySwapWithCloned();
    CameraMultiTarget* rig = from->getCameraTarget();
    if (!rig) return;
    const float t = engine::mathf::clamp01(time);
    if (from->cameraGameObjects == to->cameraGameObjects) {
        rig->targets = from->cameraGameObjects;
        // Angles are mixed as plain numbers without wrapping at 360: halfway from 350 to 370 is
        // 360, but halfway from 350 to 10 is 180.
        auto mix = [t](float a, float b) { return a + (b - a) * t; };
        rig->pitch = mix(from->pitch, to->pitch);
        rig->yaw = mix(from->yaw, to->yaw);
        rig->roll = mix(from->roll, to->roll);
        rig->paddingLeft = mix(from->paddingLeft, to->paddingLeft);
        rig->paddingRight = mix(from->paddingRight, to->paddingRight);
        rig->paddingUp = mix(from->paddingUp, to->paddingUp);
        rig->paddingDown = mix(from->paddingDown, to->paddingDown);
        rig->moveSmoothTime = mix(from->moveSmoothTime, to->moveSmoothTime);
        rig->fieldOfView =
            mix(rig->normalizeFieldOfView(from->fieldOfView), rig->normalizeFieldOfView(to->fieldOfView));
        // Ends a fade that an earlier call with different objects may have left on the rig.
        rig->fadeTo = nullptr;
    } else if (t >= 1) {
        to->assignToCamera();
    } else {
        from->assignToCamera();
        rig->fadeTo = to;
        rig->fadeTime = t;
    }
}

void CameraUtils::blendCamera(float time, const CameraMultiTargetDefinition& from,
                              const CameraMultiTargetDefinition& to, CameraMultiTargetDefinition& current) {
    const float t = engine::mathf::clamp01(time);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    current.pitch = mix(from.pitch, to.pitch);
    current.yaw = mix(from.yaw, to.yaw);
    current.roll = mix(from.roll, to.roll);
    current.paddingLeft = mix(from.paddingLeft, to.paddingLeft);
    current.paddingRight = mix(from.paddingRight, to.paddingRight);
    current.paddingUp = mix(from.paddingUp, to.paddingUp);
    current.paddingDown = mix(from.paddingDown, to.paddingDown);
    current.moveSmoothTime = mix(from.moveSmoothTime, to.moveSmoothTime);
}

CameraMultiTarget* CameraUtils::mainCameraRig() {
    return cameraRig(nullptr);
}

CameraMultiTarget* CameraUtils::cameraRig(const engine::Camera* optionalCamera) {
    const engine::Camera* c = optionalCamera ? optionalCamera : engine::Camera::main();
    return c ? c->getComponent<CameraMultiTarget>() : nullptr;
}

// Half size over the tangent of half the vertical field of view; the aspect widens the horizontal
// reach. At 90 degrees the tangent is 1, so with aspect 2 a half-width of 4 needs distance 2 and a
// half-height of 3 needs 3.
engine::Vector2 CameraUtils::calculateLimits(const engine::Camera& aCam, float width, float height) {
    const float t = std::tan(aCam.fieldOfView * engine::mathf::Deg2Rad * 0.5f);
    return {width / (t * aCam.aspect()), height / t};
}

// Horizontal fit only: at 90 degrees and aspect 0.5, radius 2 gives 4.
float CameraUtils::calculateLimit(const engine::Camera& aCam, float radius) {
    const float t = std::tan(aCam.fieldOfView * engine::mathf::Deg2Rad * 0.5f);
    return radius / (t * aCam.aspect());
}

engine::Vector3 CameraUtils::getCameraPositionForBounds(float width, float height) {
    const engine::Camera* main = engine::Camera::main();
    if (!main) return engine::Vector3::zero();
    const engine::Vector2 limits = calculateLimits(*main, width / 2, height / 2);
    const float d = std::max(limits.x, limits.y);
    const float pitch = main->transform().eulerAngles().x * engine::mathf::Deg2Rad;
    // Stepping back d along a view that faces +z and is pitched down: d = 10 at 30 degrees gives
    // (0, 5, -8.66).
    return {0, d * std::sin(pitch), -d * std::cos(pitch)};
}

void CameraUtils::cameraToPlaneParallelToCameraPlane(float width, float height) {
    if (engine::Camera* main = engine::Camera::main())
        main->transform().setPosition(getCameraPositionForBounds(width, height));
}

void CameraUtils::cameraToBounds(const engine::Bounds& bounds) {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    // Extents are already half sizes, so they are not halved here.
    const engine::Vector2 limits = calculateLimits(*main, bounds.extents.x, bounds.extents.y);
    const float d = std::max(limits.x, limits.y);
    const float pitch = main->transform().eulerAngles().x * engine::mathf::Deg2Rad;
    // Raised by d * tan(pitch), the view line meets the centre's x and y at z = 0: d = 10 at 45
    // degrees puts the camera 10 higher, at z = -10.
    main->transform().setPosition({bounds.center.x, bounds.center.y + d * std::tan(pitch), -d});
}

void CameraUtils::orientToFaceObject(engine::Transform& toOrient, const engine::Transform& fromObject,
                                     const engine::Transform& toObject, float distance) {
    const engine::Vector3 between = toObject.position() - fromObject.position();
    const float length = between.magnitude();
    // Objects closer than 1e-5 give no direction, so toOrient then lands on fromObject whatever
    // the distance.
    const engine::Vector3 dir = length > 1e-5f ? between / length : engine::Vector3::zero();
    toOrient.setPosition(fromObject.position() + dir * distance);
    toOrient.setRotation(engine::Quaternion::lookRotation(dir, engine::Vector3::up()));
}

engine::TweenHandle CameraUtils::doYawTo(const engine::Camera& cam, float endValue, float duration) {
    CameraMultiTarget* rig = cam.getComponent<CameraMultiTarget>();
    if (!rig) return engine::Tweens::missingTarget("doYawTo");
    // The getter and setter work on the rig's live yaw, a plain number like in the blends.
    return engine::Tweens::to(
        rig, [rig] { return rig->yaw; }, [rig](float v) { rig->yaw = v; }, endValue, duration);
}
