/*
 * Projects board points through whichever camera is main at the time of the call, and tells
 * whether that camera changed by comparing its pose with the one the previous call stored.
 */
#include "app/main_camera_finger.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

engine::Vector2 MainCameraFinger::pixelOf(engine::Vector3 world) {
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 p = camera->worldToScreenPoint(world);
        lastPixel_ = {p.x, p.y};
    }
    return lastPixel_;
}

bool MainCameraFinger::cameraMoved() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 at = camera->transform().position();
    const engine::Quaternion turn = camera->transform().rotation();
    const float size = camera->orthographicSize;
    const bool moved = (at - cameraAt_).magnitude() > kStillDistance ||
                       engine::Quaternion::angle(turn, cameraTurn_) > kStillDegrees ||
                       std::abs(size - cameraSize_) > kStillDistance;
    // Stored even when the change was too small to count, so each look is measured against the one
    // just before it.
    cameraAt_ = at;
    cameraTurn_ = turn;
    cameraSize_ = size;
    return moved;
}
