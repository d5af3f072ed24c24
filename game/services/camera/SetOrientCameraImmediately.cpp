/*
 * Copies one flag into a definition on enabling; disabling does not restore the previous value.
 */
#include "game/services/camera/SetOrientCameraImmediately.h"

#include "game/services/camera/CameraMultiTargetDefinition.h"

void SetOrientCameraImmediately::onEnable() {
    if (CameraMultiTargetDefinition* d = definition.get())
        d->orientCameraImmediatelyWhenAssigned = orientCameraImmediatelyWhenAssigned;
}

PP_TYPE_IMPL(SetOrientCameraImmediately)
