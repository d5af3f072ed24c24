/*
 * Turns the control point's position into a ratio from -1 to 1 and blends the two nearest cameras
 * into a definition owned by this object. That definition is created in start, and update does
 * nothing without it.
 */
#include "game/services/camera/CameraBlendLine.h"

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/services/camera/CameraUtils.h"

void CameraBlendLine::describe(engine::TypeBuilder<CameraBlendLine>& t) {
    t.field("controlPoint", &CameraBlendLine::controlPoint)
        .field("centerCamera", &CameraBlendLine::centerCamera)
        .field("fromCamera", &CameraBlendLine::fromCamera)
        .field("toCamera", &CameraBlendLine::toCamera);
}

void CameraBlendLine::start() {
    const engine::Camera* main = engine::Camera::main();
    cameraTarget = main ? main->getComponent<CameraMultiTarget>() : nullptr;
    currentCamera = gameObject().addComponent<CameraMultiTargetDefinition>();
}

void CameraBlendLine::update() {
    const engine::Transform* point = controlPoint.get();
    CameraMultiTargetDefinition* current = currentCamera.get();
    if (!point || !current) return;
    const float local = transform().inverseTransformPoint(point->position()).x;
    // Positions beyond the ends are clamped, so 0.25 gives 0.5 and 0.8 gives 1.
    const float r = engine::mathf::clamp(local, -0.5f, 0.5f) * 2;
    const float previous = ratio;
    ratio = r;
    // An unchanged ratio skips the blend and leaves the camera's current definition alone.
    if (engine::mathf::approximately(r, previous)) return;
    const CameraMultiTargetDefinition* center = centerCamera.get();
    const CameraMultiTargetDefinition* side = r > 0 ? toCamera.get() : fromCamera.get();
    if (!center || !side) return;
    // The negative half is shifted to 0..1: a ratio of -0.25 becomes 0.75, three quarters of the
    // way from fromCamera to centerCamera.
    if (r > 0)
        CameraUtils::blendCamera(r, *center, *side, *current);
    else
        CameraUtils::blendCamera(r + 1, *side, *center, *current);
    current->assignToCamera();
}

PP_TYPE_IMPL(CameraBlendLine)
