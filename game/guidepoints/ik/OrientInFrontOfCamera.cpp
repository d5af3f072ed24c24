/*
 * Takes the main camera's pose at one moment and writes a matching pose to the target, which does
 * not follow the camera afterwards.
 */
#include "game/guidepoints/ik/OrientInFrontOfCamera.h"

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

void OrientInFrontOfCamera::describe(engine::TypeBuilder<OrientInFrontOfCamera>& t) {
    t.field("distanceFromCamera", &OrientInFrontOfCamera::distanceFromCamera)
        .field("target", &OrientInFrontOfCamera::target)
        .field("angleOffset", &OrientInFrontOfCamera::angleOffset)
        .field("waitForEndOfFrame", &OrientInFrontOfCamera::waitForEndOfFrame)
        .operation("orient", &OrientInFrontOfCamera::orient);
}

void OrientInFrontOfCamera::orient() {
    engine::Transform* moved = target.get();
    engine::Camera* camera = engine::Camera::main();
    if (!moved || !camera) return;
    const engine::Transform& view = camera->transform();
    // lookRotation aims the forward axis along the camera's right, and angleOffset then turns
    // within that frame. With the camera at the origin looking along +z, the default distance puts
    // the target at (0, 0, 5).
    moved->setPositionAndRotation(
        view.position() + view.forward() * distanceFromCamera,
        engine::Quaternion::lookRotation(view.right()) * engine::Quaternion::euler(angleOffset));
}

void OrientInFrontOfCamera::onEnable() {
    if (waitForEndOfFrame)
        startTask(doOrient());
    else
        orient();
}

engine::Task OrientInFrontOfCamera::doOrient() {
    // Waiting lets camera moves made earlier in the frame count.
    co_await engine::endOfFrame();
    orient();
}

PP_TYPE_IMPL(OrientInFrontOfCamera)
