/*
 * The check that first finds a main camera only samples it, so comparisons start with the next
 * check, and both waits share that sample and counter.
 */
#include "game/services/camera/WaitForCameraToStabilize.h"

#include "engine/render/camera.h"

bool WaitForCameraToStabilize::baseCase() {
    if (camera) return false;
    if (engine::Camera* main = engine::Camera::main()) {
        camera = &main->transform();
        saveCameraState();
    }
    return true;
}

void WaitForCameraToStabilize::saveCameraState() {
    const engine::Transform& t = camera.require();
    position = t.position();
    normal = t.forward();
}

bool WaitForCameraToStabilize::isMoving() {
    const engine::Transform& t = camera.require();
    const float threshold = getMoveThreshold();
    const bool moving = engine::Vector3::distance(position, t.position()) > threshold ||
                        (normal - t.forward()).magnitude() > threshold;
    // The counter runs 0, 1, 2, 3, and the comparison made at 3 resamples. `moving` is computed
    // beforehand, so that comparison still uses the old sample.
    if (tickCount >= 3) {
        tickCount = 0;
        saveCameraState();
    } else {
        ++tickCount;
    }
    return moving;
}

bool WaitForCameraToStabilize::shouldWait() {
    if (baseCase()) return true;
    return isMoving();
}

bool WaitForCameraToDestabilize::shouldWait() {
    if (baseCase()) return true;
    return !isMoving();
}
