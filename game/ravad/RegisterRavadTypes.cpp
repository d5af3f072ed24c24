/*
 * Adds the component types of these puzzles to the engine's type registry, after the type groups
 * registered by other directories. One call to registerRavadTypes() covers it all: it first runs
 * the guide-point, UI, IK and character registrations, then adds its own list one type at a time.
 * The type implementation of RavadRefs also sits here, as that class is written wholly in its
 * header.
 */
#include "game/ravad/RegisterRavadTypes.h"

#include "engine/scene/type_info.h"
#include "game/characters/RegisterCharactersTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/guidepoints/ik/RegisterGuidePointsIKTypes.h"
#include "game/ravad/Book.h"
#include "game/ravad/CharacterEye.h"
#include "game/ravad/CharacterFace.h"
#include "game/ravad/ClampProgressRangeToInitialState.h"
#include "game/ravad/CutSceneCompletionMonitor.h"
#include "game/ravad/EyesTargetCharacterCustomization.h"
#include "game/ravad/FABRIKBehavior.h"
#include "game/ravad/FABRIKTargetProgressProvider.h"
#include "game/ravad/PhysicsEnvironmentContext.h"
#include "game/ravad/PhysicsMovableObject.h"
#include "game/ravad/PhysicsMoveBehavior.h"
#include "game/ravad/PhysicsMoveGuidePoint.h"
#include "game/ravad/RavadLevel.h"
#include "game/ravad/RavadRefs.h"
#include "game/ravad/RequireMaxDistanceBetweenObjectProgressProvider.h"
#include "game/ravad/RequireOutsideOfBoundsProgressProvider.h"
#include "game/ravad/RequireRotationProgressProvider.h"
#include "game/ravad/RequireTriggerCollisionProgressProvider.h"
#include "game/ui/RegisterUITypes.h"

PP_TYPE_IMPL(RavadRefs)

namespace game {

void registerRavadTypes() {
    // PhysicsMoveGuidePoint and RavadLevel derive from classes in game/guidepoints, whose group is
    // registered ahead of them.
    registerGuidePointsTypes();
    registerUITypes();
    registerGuidePointsIKTypes();
    registerCharactersTypes();
    // Each add names one type, so a new component needs its own line here and its header included
    // above.
    engine::TypeRegistry::add<Book>();
    engine::TypeRegistry::add<CharacterEye>();
    engine::TypeRegistry::add<CharacterFace>();
    engine::TypeRegistry::add<ClampProgressRangeToInitialState>();
    engine::TypeRegistry::add<CutSceneCompletionMonitor>();
    engine::TypeRegistry::add<EyesTargetCharacterCustomization>();
    engine::TypeRegistry::add<FABRIKBehavior>();
    engine::TypeRegistry::add<FABRIKTargetProgressProvider>();
    // This type comes from PhysicsMovableObject.h and is added ahead of its base class, so the
    // list does not follow inheritance.
    engine::TypeRegistry::add<CubePhysicsMovableObject>();
    engine::TypeRegistry::add<PhysicsEnvironmentContext>();
    engine::TypeRegistry::add<PhysicsMovableObject>();
    engine::TypeRegistry::add<PhysicsMoveBehavior>();
    engine::TypeRegistry::add<PhysicsMoveGuidePoint>();
    engine::TypeRegistry::add<RavadLevel>();
    engine::TypeRegistry::add<RavadRefs>();
    engine::TypeRegistry::add<RequireMaxDistanceBetweenObjectProgressProvider>();
    engine::TypeRegistry::add<RequireOutsideOfBoundsProgressProvider>();
    engine::TypeRegistry::add<RequireRotationProgressProvider>();
    engine::TypeRegistry::add<RequireTriggerCollisionProgressProvider>();
}

}  // namespace game
