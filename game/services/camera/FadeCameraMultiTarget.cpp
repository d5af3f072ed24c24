/*
 * Keeps the blend in a definition of its own, so `from` and `to` are left unchanged.
 */
#include "game/services/camera/FadeCameraMultiTarget.h"

#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/services/camera/CameraUtils.h"

void FadeCameraMultiTarget::start() {
    current = gameObject().addComponent<CameraMultiTargetDefinition>();
}

void FadeCameraMultiTarget::setTime(float time) {
    CameraMultiTargetDefinition* blended = current.get();
    if (!enabled() || !blended || !from || !to) return;
    CameraUtils::blendCamera(time, *from, *to, *blended);
    // Needed on each call, since this blendCamera overload only writes fields.
    blended->assignToCamera();
}

PP_TYPE_IMPL(FadeCameraMultiTarget)
