/*
 * Fills the type registry in one call, from the engine up to the kit's own components. The
 * functions of the engine and of the other modules run first, and the kit's types follow one by
 * one.
 */
#include "game/kit/RegisterKitTypes.h"
#include "game/kit/FailLevel.h"

#include "engine/register_all_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/kit/ApplyForceToRigidBodyInTheWay.h"
#include "game/kit/DeveloperBuildOnly.h"
#include "game/kit/DistanceConstraints.h"
#include "game/kit/DrawLineRendererBetween.h"
#include "game/kit/ShowInterstitialAd.h"
#include "game/kit/SpawnPunchEffectOnCollision.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/services/camera/RegisterCameraTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerKitTypes() {
    // These five calls add what the kit builds on, such as the engine's behaviours, so keep them
    // ahead of the kit's own types.
    engine::registerAllTypes();
    registerUtilTypes();
    registerCoreTypes();
    registerServiceTypes();
    registerCameraTypes();
    // Each add takes the class as a template argument, so a new component needs both its header
    // included above and a line of its own here.
    engine::TypeRegistry::add<ApplyForceToRigidBodyInTheWay>();
    engine::TypeRegistry::add<DeveloperBuildOnly>();
    engine::TypeRegistry::add<KeepMinimumDistanceBetweenObject>();
    engine::TypeRegistry::add<LimitDistanceBetweenObjects>();
    engine::TypeRegistry::add<MaintainRotationToFaceTarget>();
    engine::TypeRegistry::add<KeepTransformBetweenTwoTransforms>();
    engine::TypeRegistry::add<KeepLookingAt>();
    engine::TypeRegistry::add<KeepLightFacingAwayFromCamera>();
    engine::TypeRegistry::add<MaintainRotation>();
    engine::TypeRegistry::add<DrawLineRendererBetween>();
    engine::TypeRegistry::add<SpawnPunchEffectOnCollision>();
    engine::TypeRegistry::add<FailLevel>();
    engine::TypeRegistry::add<ShowInterstitialAd>();
}

}  // namespace game
