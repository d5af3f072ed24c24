/*
 * Registers the character animation components with the engine's type registry. A single function
 * first runs the registration of the engine's animation types and of three other game modules,
 * then adds this module's types one by one, grouped by purpose.
 */
#include "game/characters/animation/RegisterCharactersAnimationTypes.h"

#include "engine/animation/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/animation/AnimationSpeedController.h"
#include "game/characters/animation/AnimatorSetters.h"
#include "game/characters/animation/AnimatorTransitionTracker.h"
#include "game/characters/animation/CharacterMovement.h"
#include "game/characters/animation/CrossFadeAnimation.h"
#include "game/characters/animation/ManualAnimationStepping.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "game/characters/behaviours/RegisterCharactersBehavioursTypes.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerCharactersAnimationTypes() {
    // These four calls come before the module's own additions, so the types they register are in
    // place when components that refer to them are added, such as PlayAnimationByClip with its
    // animator and clip handles.
    engine::registerAnimationTypes();
    registerUtilTypes();
    registerCharactersBehavioursTypes();
    registerCoreTypes();
    // The list is written out by hand and nothing here discovers types. The template calls need
    // the headers included above, and one header can supply several types.
    engine::TypeRegistry::add<AnimationSpeedController>();
    // PlayAnimationByClip adds this component to the animator's object at run time, so it is
    // needed even where no content places it. Its type information is defined in TypeTables.cpp.
    engine::TypeRegistry::add<AnimatorTransitionTracker>();
    // Its type information comes from the PP_TYPE_IMPL line at the end of its own source file.
    engine::TypeRegistry::add<PlayAnimationByClip>();
    engine::TypeRegistry::add<CrossFadeAnimation>();
    engine::TypeRegistry::add<CrossFadeOrientation>();
    engine::TypeRegistry::add<FadeIntoAnimationTime>();
    engine::TypeRegistry::add<LoopAnimationClip>();
    engine::TypeRegistry::add<PlayAnimationByClipWithFade>();
    engine::TypeRegistry::add<PlayAnimationFromRandomTime>();
    engine::TypeRegistry::add<PlayLegacyAnimation>();
    // Stepping by hand, poses by time and root motion.
    engine::TypeRegistry::add<ManualAnimationUpdater>();
    engine::TypeRegistry::add<NormalizedManualAnimationUpdater>();
    engine::TypeRegistry::add<ManuallyAdvanceAnimation>();
    engine::TypeRegistry::add<ManualRootMotion>();
    engine::TypeRegistry::add<IgnoreAnimationRootMotion>();
    engine::TypeRegistry::add<SetAnimatorClipTime>();
    engine::TypeRegistry::add<SetAnimatorTime>();
    // Animator setters and triggers.
    engine::TypeRegistry::add<SetAnimatorSpeed>();
    engine::TypeRegistry::add<SetAnimationBool>();
    engine::TypeRegistry::add<SetAnimationController>();
    engine::TypeRegistry::add<SetAnimationFloatParameter>();
    engine::TypeRegistry::add<RestoreAnimatorSpeed>();
    engine::TypeRegistry::add<SetRootMotion>();
    engine::TypeRegistry::add<SyncAnimatorSpeeds>();
    engine::TypeRegistry::add<TriggerAnimation>();
    engine::TypeRegistry::add<DelayedTriggerAnimation>();
    engine::TypeRegistry::add<TriggerRandomAnimations>();
    // Scripted movement.
    engine::TypeRegistry::add<MoveAnimatorCharacterTo>();
    engine::TypeRegistry::add<MoveTransformCharacterTo>();
    engine::TypeRegistry::add<OrientAndAnimateAccordingToMovement>();
    engine::TypeRegistry::add<MoveAnimatorCharacterAlongPath>();
    engine::TypeRegistry::add<MoveTransformCharacterAlongPath>();
    engine::TypeRegistry::add<FollowingAnimatorCharacter>();
    engine::TypeRegistry::add<FollowingTransformCharacter>();
    engine::TypeRegistry::add<AnimatorSpeedByMovement>();
}

}  // namespace game
