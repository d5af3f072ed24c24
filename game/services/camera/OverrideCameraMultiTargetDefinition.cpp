/*
 * A one-time copy between two definitions, made on each enabling: later edits to `from` reach `to`
 * only when the component is enabled again, and disabling does not bring the old values back.
 */
#include "game/services/camera/OverrideCameraMultiTargetDefinition.h"

#include "game/services/camera/CameraMultiTargetDefinition.h"

void OverrideCameraMultiTargetDefinition::onEnable() {
    const CameraMultiTargetDefinition* source = from.get();
    CameraMultiTargetDefinition* target = to.get();
    if (!source || !target) return;
    target->pitch = source->pitch;
    target->yaw = source->yaw;
    target->roll = source->roll;
    target->paddingLeft = source->paddingLeft;
    target->paddingRight = source->paddingRight;
    target->paddingUp = source->paddingUp;
    target->paddingDown = source->paddingDown;
    target->moveSmoothTime = source->moveSmoothTime;
    target->smoothTransitionDuration = source->smoothTransitionDuration;
}

PP_TYPE_IMPL(OverrideCameraMultiTargetDefinition)
