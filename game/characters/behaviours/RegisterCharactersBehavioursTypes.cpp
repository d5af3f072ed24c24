/*
 * Puts this module's behaviour types into the engine's type registry, once the scene, IK, util and
 * guide point registrations have run.
 */
#include "game/characters/behaviours/RegisterCharactersBehavioursTypes.h"

#include "engine/ik/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/behaviours/IKBehaviours.h"
#include "game/characters/behaviours/PinAnimatorBone.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerCharactersBehavioursTypes() {
    // These four run before the module's own types are added, so a caller needs only this one
    // function to get their registrations as well.
    engine::registerSceneTypes();
    engine::registerIKTypes();
    registerUtilTypes();
    registerGuidePointsTypes();
    using engine::TypeRegistry;
    // A behaviour newly added to this module needs its own line in this list.
    TypeRegistry::add<PinAnimatorBone>();
    TypeRegistry::add<SetPinAnimatorBoneWeight>();
    TypeRegistry::add<FadeBetweenTwoAnimatorBonePins>();
    TypeRegistry::add<LimbStretchHack>();
    TypeRegistry::add<ClearBendGoals>();
    TypeRegistry::add<DisableAllChildrenIK>();
    TypeRegistry::add<MoveEffectorTo>();
    TypeRegistry::add<SetFABRIKMappingWeight>();
    TypeRegistry::add<ChangeGuidePointRotation>();
    TypeRegistry::add<MoveGuideControlPointConstantly>();
    TypeRegistry::add<LimitLimbStretching>();
    TypeRegistry::add<MaintainPositionForBodyIK>();
}

}  // namespace game
