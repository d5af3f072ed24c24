/*
 * Looks up the definition on first enable and keeps it for later ones; if none is found, nothing
 * is assigned.
 */
#include "game/services/camera/AssignCameraTargetDefinition.h"

#include "game/services/camera/CameraMultiTargetDefinition.h"

void AssignCameraTargetDefinition::onEnable() {
    if (!optionalDefinition) optionalDefinition = getComponent<CameraMultiTargetDefinition>();
    if (CameraMultiTargetDefinition* definition = optionalDefinition.get()) definition->assignToCamera();
}

PP_TYPE_IMPL(AssignCameraTargetDefinition)
