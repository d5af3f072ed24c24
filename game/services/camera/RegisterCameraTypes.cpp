/*
 * Enters the camera components in the engine's type registry, after the types of the engine and
 * game modules they build on. The single function here is the module's whole registration, so a
 * component added to the module needs its own line in it, besides the PP_TYPE in its class and the
 * PP_TYPE_IMPL in a source file.
 */
#include "game/services/camera/RegisterCameraTypes.h"

#include "engine/animation/register_types.h"
#include "engine/ragdoll/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/services/camera/AssignCameraTargetDefinition.h"
#include "game/services/camera/CameraBlendLine.h"
#include "game/services/camera/CameraEffects.h"
#include "game/services/camera/CameraFovDefinition.h"
#include "game/services/camera/CameraMoversAndSetters.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/services/camera/CameraObject.h"
#include "game/services/camera/CameraTargetAssigners.h"
#include "game/services/camera/ConfigureCameraTargetsBySphere.h"
#include "game/services/camera/FadeCameraMultiTarget.h"
#include "game/services/camera/OverrideCameraMultiTargetDefinition.h"
#include "game/services/camera/RemoveGameObjectFromCameraDefinition.h"
#include "game/services/camera/SetOrientCameraImmediately.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerCameraTypes() {
    // The modules this one builds on go first. Some camera components derive from their classes:
    // AssignAllActiveAnimatorLimbsToCameraMultiTarget from Generator in game/util, and
    // CameraSwapTargetsWithClones from LevelStartAwareBehavior in game/core.
    engine::registerSceneTypes();
    engine::registerRenderTypes();
    engine::registerAnimationTypes();
    engine::registerRagdollTypes();
    registerCoreTypes();
    registerUtilTypes();
    // The camera's own types, in alphabetical order, which makes a missing or doubled entry easy
    // to spot. add is a template on the class, so the header that defines the class has to be
    // included above. Plain helpers such as CameraUtils, ProjectionHits and PositionAndRotation
    // carry no PP_TYPE and have no entry.
    engine::TypeRegistry::add<AddCameraPadding>();
    engine::TypeRegistry::add<AddGameObjectToCameraMultiTarget>();
    engine::TypeRegistry::add<AssignAllActiveAnimatorLimbsToCameraMultiTarget>();
    engine::TypeRegistry::add<AssignAllActiveAnimatorsToCameraMultiTarget>();
    engine::TypeRegistry::add<AssignCameraTargetDefinition>();
    engine::TypeRegistry::add<CameraBlendLine>();
    engine::TypeRegistry::add<CameraFieldOfViewEffect>();
    engine::TypeRegistry::add<CameraFovDefinition>();
    engine::TypeRegistry::add<CameraKeepLookingAtObject>();
    engine::TypeRegistry::add<CameraMultiTarget>();
    engine::TypeRegistry::add<CameraMultiTargetDefinition>();
    engine::TypeRegistry::add<CameraObject>();
    engine::TypeRegistry::add<CameraPartyEffect>();
    engine::TypeRegistry::add<CameraSwapTargetsWithClones>();
    engine::TypeRegistry::add<CameraSwapTargetsWithFollowingClonesSnapToY>();
    engine::TypeRegistry::add<ConfigureCameraTargetsBySphere>();
    engine::TypeRegistry::add<ContainCameraYaw>();
    engine::TypeRegistry::add<EnableCameraSolidColor>();
    engine::TypeRegistry::add<EnableSkybox>();
    engine::TypeRegistry::add<FadeCameraMultiTarget>();
    engine::TypeRegistry::add<MoveCameraTo>();
    engine::TypeRegistry::add<MovePitchBy>();
    engine::TypeRegistry::add<MovePitchTo>();
    engine::TypeRegistry::add<MoveYawBy>();
    engine::TypeRegistry::add<MoveYawTo>();
    engine::TypeRegistry::add<OrientCameraImmediatelyWhenFar>();
    engine::TypeRegistry::add<OverrideCameraMultiTargetDefinition>();
    engine::TypeRegistry::add<RemoveGameObjectFromCameraDefinition>();
    engine::TypeRegistry::add<RotateYawConstantly>();
    engine::TypeRegistry::add<SetCameraAsParent>();
    engine::TypeRegistry::add<SetCameraColor>();
    engine::TypeRegistry::add<SetCameraCullingMask>();
    engine::TypeRegistry::add<SetCameraDampingSpeed>();
    engine::TypeRegistry::add<SetCameraFieldOfView>();
    engine::TypeRegistry::add<SetCameraPadding>();
    engine::TypeRegistry::add<SetCameraSmoothTime>();
    engine::TypeRegistry::add<SetCameraTargetUpdateType>();
    engine::TypeRegistry::add<SetOrientCameraImmediately>();
    engine::TypeRegistry::add<SetYaw>();
    engine::TypeRegistry::add<ShakeCamera>();
    engine::TypeRegistry::add<SwayCamera>();
    engine::TypeRegistry::add<SwayPitch>();
}

}  // namespace game
