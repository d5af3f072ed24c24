/*
 * Puts the character module's types into the engine's type registry with a single call. It first
 * runs the registration functions of the modules it builds on, then adds its own types one by one,
 * and finally registers the test rig's template. The order is fixed by the sequence of statements.
 * The function keeps no state of its own and does not check whether it has run before.
 */
#include "game/characters/RegisterCharactersTypes.h"

#include "engine/ik/register_types.h"
#include "engine/ragdoll/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/CharacterTestRig.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/DriverTransitions.h"
#include "game/characters/PrefabPlaceholder.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/characters/animation/RegisterCharactersAnimationTypes.h"
#include "game/characters/customizations/AnimationCharacterCustomizations.h"
#include "game/characters/customizations/AppearanceCustomizations.h"
#include "game/characters/customizations/CollisionCustomizations.h"
#include "game/characters/customizations/HeadMovementCustomizations.h"
#include "game/characters/customizations/MovementCharacterCustomizations.h"
#include "game/characters/customizations/PhysicsCustomizations.h"
#include "game/characters/customizations/PinCharacterBonesCharacterCustomization.h"
#include "game/characters/customizations/ProximityCustomizations.h"
#include "game/characters/customizations/PuppetBehaviorCharacterCustomization.h"
#include "game/characters/customizations/RagdollWeightCustomizations.h"
#include "game/characters/customizations/SimpleCharacterCustomizations.h"
#include "game/characters/ragdoll/RagdollInitializationConfig.h"
#include "game/characters/tools/RigBoneMappers.h"
#include "game/characters/wearables/CharacterWearableManager.h"
#include "game/characters/wearables/StickerCharacterManager.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"

namespace game {

// A new type needs its header included above and a line in this list. The compiler does not report
// a forgotten line, because the class builds without it. Classes such as PrefabPlaceholder are
// declared in the global namespace and are found from inside `game` by ordinary name lookup, so a
// class of the same name declared in `game` would be picked instead.
void registerCharactersTypes() {
    // The engine's ragdoll and IK registrations go first, ahead of the game types that work on
    // them: the ragdoll behaviours below, for example, have fields that are handles to a Ragdoll
    // or a PuppetBehaviour.
    engine::registerRagdollTypes();
    engine::registerIKTypes();
    registerGuidePointsTypes();
    registerCharactersAnimationTypes();
    using engine::TypeRegistry;
    // From here on each line adds one type, and no type is listed twice.
    TypeRegistry::add<CharacterModel>();
    TypeRegistry::add<CharacterPlaceholder>();
    TypeRegistry::add<ConfigurableCharacter>();
    TypeRegistry::add<StickerCharacterAnimator>();
    // These two are separate components that share only the kind of model they refer to: one is a
    // loading placeholder, the other a plain behaviour. Adding one does not bring in the other.
    TypeRegistry::add<PrefabPlaceholder>();
    TypeRegistry::add<PlaceholderAwarePrefab>();
    // The behaviours of RagdollBehaviours.h start here, in the order of that header, and end with
    // TriggerEventWhenRegainedPuppetState. Each takes three matching pieces: PP_TYPE in the class,
    // PP_TYPE_IMPL in the source file and its line here. When one is renamed or removed, all three
    // have to follow.
    TypeRegistry::add<SetRagdollMappingWeight>();
    TypeRegistry::add<SetPuppetMuscleWeight>();
    TypeRegistry::add<SetPuppetPinWeight>();
    TypeRegistry::add<SetPuppetLimbPinWeight>();
    TypeRegistry::add<SetPuppetBehaviorMuscleSpring>();
    TypeRegistry::add<SetRagdollMode>();
    TypeRegistry::add<SetRagdollState>();
    TypeRegistry::add<SetRagdollBehaviourState>();
    TypeRegistry::add<RealignPuppet>();
    TypeRegistry::add<TriggerEventOnPuppetState>();
    TypeRegistry::add<TriggerEventWhenRegainedPuppetState>();
    // Character customizations begin here. They are types of their own, even where a name
    // resembles one of the behaviours above.
    TypeRegistry::add<PuppetBehaviorCharacterCustomization>();
    TypeRegistry::add<AttachObjectCharacterCustomization>();
    TypeRegistry::add<EnableRootMotionCharacterCustomization>();
    TypeRegistry::add<FadeInCharacterCustomization>();
    TypeRegistry::add<FistEffectCharacterCustomization>();
    TypeRegistry::add<GetUpPuppetBehaviorCharacterCustomization>();
    TypeRegistry::add<KinematicPuppetCharacterCustomization>();
    TypeRegistry::add<LayerCharacterCustomization>();
    TypeRegistry::add<OrientCharacterCustomization>();
    TypeRegistry::add<PedestrianObstacleCharacterCustomization>();
    // The ragdoll's start-up, weight, contact, joint, mass and force customizations.
    TypeRegistry::add<RagdollInitializationConfig>();
    TypeRegistry::add<RagdollWeightsCharacterCustomization>();
    TypeRegistry::add<RagdollCharacterCustomization>();
    TypeRegistry::add<SetPinWeightCharacterCustomization>();
    TypeRegistry::add<SetMuscleWeightCharacterCustomization>();
    // Not to be confused with SetPuppetMuscleWeight or SetMuscleWeightCharacterCustomization,
    // which are both registered above as different types.
    TypeRegistry::add<SetPuppetMuscleWeightCharacterCustomization>();
    TypeRegistry::add<UnpinPuppetMusclesCharacterCustomization>();
    TypeRegistry::add<ResetPuppetKinematicCharacterCustomization>();
    TypeRegistry::add<ScaleMassCharacterCustomization>();
    TypeRegistry::add<RagdollBalancingUnpinningCustomization>();
    TypeRegistry::add<PinBoneCharacterCustomization>();
    TypeRegistry::add<PinToObjectCharacterCustomizaion>();
    TypeRegistry::add<HeavifyLimbCharacterCustomization>();
    TypeRegistry::add<ApplyConstantForceToBoneCharacterCustomization>();
    // This line and the next five name six collision types that differ by a word or less than two,
    // so compare the whole name before editing or removing one.
    TypeRegistry::add<StickerCollisionTrackerCharacterCustomization>();
    TypeRegistry::add<EnableObjectCollisionTrackerCharacterCustomization>();
    TypeRegistry::add<CollisionTriggerCharacterCustomization>();
    TypeRegistry::add<EnableObjectCollisionTriggerCharacterCustomization>();
    TypeRegistry::add<EnablePuppetOnCollisionCharacterCustomization>();
    TypeRegistry::add<PuppetOnCollisionCharacterCustomization>();
    TypeRegistry::add<PlaySoundOnCollisionCharacterCustomization>();
    TypeRegistry::add<PinCharacterBonesCharacterCustomization>();
    // Driver transitions, head movement and proximity monitors.
    TypeRegistry::add<SwitchIKToPuppet>();
    // Each direction of a switch is its own type with its own line, as with the pair for animation
    // and IK that follows.
    TypeRegistry::add<SwitchPuppetToIK>();
    TypeRegistry::add<TransitionFromAnimationToIK>();
    TypeRegistry::add<TransitionFromIKToAnimation>();
    TypeRegistry::add<RestoreAnimatorSpeedAndFadeOutIK>();
    // Separate from SetRagdollMappingWeight, which is the behaviour level content uses for the
    // same weight.
    TypeRegistry::add<FadeInPuppetMappingWeight>();
    TypeRegistry::add<TransitionFromIKToHangingRagdoll>();
    TypeRegistry::add<FixRootMotionStaticAnimationTransitionPuppetToIK>();
    TypeRegistry::add<HeadMovementEffectCharacterCustomization>();
    TypeRegistry::add<HeadKeepLookingAtTargetCustomization>();
    TypeRegistry::add<EnableObjectWhenCharacterBonesCloseCustomization>();
    TypeRegistry::add<ManageEnableStateBasedOnCharacterVicinity>();
    TypeRegistry::add<DestroyCharacterWhenOffScreenCustomization>();
    // Animation and transform customizations.
    TypeRegistry::add<PlayClipCharacterCustomization>();
    TypeRegistry::add<FadeIntoClipCharacterCustomization>();
    TypeRegistry::add<PoseCharacterCustomization>();
    TypeRegistry::add<SetAnimationTimeCharacterCustomization>();
    TypeRegistry::add<SetClipTimeCharacterCustomization>();
    TypeRegistry::add<SetAnimationSpeedCharacterCustomization>();
    TypeRegistry::add<PerformActionEffectCharacterCustomization>();
    TypeRegistry::add<RotateToCharacterCustomization>();
    TypeRegistry::add<ScaleToCharacterCustomization>();
    TypeRegistry::add<SetParentCharacterCustomization>();
    // Movement customizations.
    TypeRegistry::add<MoveAlongPathCharacterCustomization>();
    TypeRegistry::add<MoveToCharacterCustomization>();
    TypeRegistry::add<MoveConstantlyCharacterCustomization>();
    // Appearance: wearables, the character manager and its icons, the appearance customizations and the
    // rig tools.
    TypeRegistry::add<StickerCharacterWearable>();
    TypeRegistry::add<CharacterWearableManager>();
    TypeRegistry::add<CharacterWearableGenerator>();
    TypeRegistry::add<StickerCharacterManager>();
    TypeRegistry::add<StickerIcon>();
    TypeRegistry::add<StickerCharacterIcon>();
    TypeRegistry::add<SetRendererMaterialCustomization>();
    TypeRegistry::add<SetWearableMaterialCharacterCustomization>();
    TypeRegistry::add<SetWearableMeshCharacterCustomization>();
    TypeRegistry::add<WearableCharacterCustomization>();
    TypeRegistry::add<StickerDoNotReceiveShadowsCharacterCustomization>();
    TypeRegistry::add<StickerEnemyCustomization>();
    TypeRegistry::add<SetStickerWorldOutlineWidthCustomization>();
    TypeRegistry::add<SpawnEffectAtBodyCharacterCustomization>();
    TypeRegistry::add<FullBodyIKBoneMapper>();
    TypeRegistry::add<RagdollBoneMapper>();
    // The one call after the type list that registers a template and not a type. It stands last,
    // so all the types above are already in the registry when it runs; keep new types in front of
    // it.
    CharacterTestRig::registerTemplate();
}

}  // namespace game
