/*
 * Removes an object from a definition in a delayed task started on enabling.
 */
#include "game/services/camera/RemoveGameObjectFromCameraDefinition.h"

#include "game/services/camera/CameraMultiTargetDefinition.h"

void RemoveGameObjectFromCameraDefinition::onEnable() {
    startTask(doRemove());
}

engine::Task RemoveGameObjectFromCameraDefinition::doRemove() {
    co_await engine::waitSeconds(delay);
    // Handles are read after the wait, so a definition gone by then ends the task.
    CameraMultiTargetDefinition* d = definition.get();
    if (!d) co_return;
    d->removeCameraObject(objectToRemove.get());
    if (assignToCameraOnRemoval) d->assignToCamera();
}

PP_TYPE_IMPL(RemoveGameObjectFromCameraDefinition)
