/*
 * Enters the utility behaviours in the engine's type registry with a single call.
 * registerUtilTypes() first runs the registration functions of the engine's scene, physics, path
 * scene, render and UI modules, then goes through a flat list of TypeRegistry::add calls, each
 * naming one class as its template argument. The includes supply the declarations of those
 * classes, which ties the list to the headers at compile time: when a class is renamed or removed,
 * the build stops until its line here follows. Nothing is passed in or kept here; the registry
 * holds whatever the calls add.
 */
#include "game/util/RegisterUtilTypes.h"
#include "game/util/AnimatedEffects.h"
#include "game/util/CollisionSwitch.h"
#include "game/util/DestroySelfWhenBelowY.h"
#include "game/util/DisableObjectsByProgress.h"
#include "game/util/EnableComponentOnCount.h"
#include "game/util/EnableComponentWhenClose.h"
#include "game/util/EnableGameObjectWhenClose.h"
#include "game/util/EnableIfAnotherEnabled.h"
#include "game/util/EnableIfGameObjectsEnabled.h"
#include "game/util/EnableObjectOnCollision.h"
#include "game/util/FPSDisplay.h"
#include "game/util/KeepComponentEnabledWhenColliding.h"
#include "game/util/MaterialSetters.h"
#include "game/util/TimeScaleBehaviours.h"

#include "engine/pathscene/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"
#include "game/util/BreakDownBoolEvent.h"
#include "game/util/ChildrenSorter.h"
#include "game/util/ClampFloatEvent.h"
#include "game/util/CollectiblePathSpawner.h"
#include "game/util/ColliderOverlap.h"
#include "game/util/CommonEffectSpawner.h"
#include "game/util/ConstantMotionBehaviours.h"
#include "game/util/DelayedDisable.h"
#include "game/util/DelayedDisableGameObject.h"
#include "game/util/DelayedEnable.h"
#include "game/util/DelayedEnableChildren.h"
#include "game/util/DelayedEnableGameObject.h"
#include "game/util/DestroyGameObject.h"
#include "game/util/DestroySelfAfterDelay.h"
#include "game/util/DevelopmentTools.h"
#include "game/util/DisableComponent.h"
#include "game/util/DisableGameObject.h"
#include "game/util/DisableObject.h"
#include "game/util/DoNotDestroyObject.h"
#include "game/util/DrawRenderLineAlongPath.h"
#include "game/util/EffectModel.h"
#include "game/util/EmptyComponent.h"
#include "game/util/EnableChildObjectByName.h"
#include "game/util/EnableChildrenObjectsOverTime.h"
#include "game/util/EnableCollider.h"
#include "game/util/EnableComponent.h"
#include "game/util/EnableFog.h"
#include "game/util/EnableGameObject.h"
#include "game/util/EnableGameObjectOnFrameUpdate.h"
#include "game/util/EnableOnFrameUpdate.h"
#include "game/util/EnableRandomComponent.h"
#include "game/util/GenerateAtRandomRate.h"
#include "game/util/GenerateInGrid.h"
#include "game/util/Generator.h"
#include "game/util/GridPrefabGenerator.h"
#include "game/util/Hand.h"
#include "game/util/InstantiatePrefab.h"
#include "game/util/LinearScaleFloatEvent.h"
#include "game/util/OrientParentInCenterOfChildren.h"
#include "game/util/ParticleSetters.h"
#include "game/util/ParticleSystemAutoDestroy.h"
#include "game/util/PersistedFlagGameObjectSelector.h"
#include "game/util/PersistedFlagTrigger.h"
#include "game/util/ProjectileFire.h"
#include "game/util/RandomDelayedEnableGameObject.h"
#include "game/util/RemoveDisabledObjects.h"
#include "game/util/ReplaceObjectsUsingPrefabsWithSameName.h"
#include "game/util/RigidBodyBehaviours.h"
#include "game/util/RotateBehaviours.h"
#include "game/util/ScreenshotRecorder.h"
#include "game/util/SeasonalEnableComponent.h"
#include "game/util/SequenceToggle.h"
#include "game/util/SetButtonInteractable.h"
#include "game/util/SetColliderEnabled.h"
#include "game/util/SetPersistedFlag.h"
#include "game/util/SortChildrenByVicinity.h"
#include "game/util/SpecificTransformProvider.h"
#include "game/util/SyncEnabledState.h"
#include "game/util/SyncEnabledStateWithCollision.h"
#include "game/util/ToggleAtRandomRate.h"
#include "game/util/ToggleBooleanAtRate.h"
#include "game/util/ToggleEnabledStateOnFrameUpdate.h"
#include "game/util/ToggleGameObjectsAtRate.h"
#include "game/util/TossACoin.h"
#include "game/util/TrailRendererWithVelocity.h"
#include "game/util/TransformProvider.h"
#include "game/util/TransientFlagTrigger.h"
#include "game/util/TriggerEvent.h"
#include "game/util/TriggerEventOnCollision.h"
#include "game/util/TriggerEventOnCount.h"
#include "game/util/TriggerEventOnCrossLine.h"
#include "game/util/TriggerEventOnDestroy.h"
#include "game/util/TriggerEventOnDisable.h"
#include "game/util/TriggerEventOnDistanceExceeded.h"
#include "game/util/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"
#include "game/util/TriggerEventOnRaycastCollisionFromScreen.h"
#include "game/util/TriggerEventVector3.h"
#include "game/util/TriggerEventWhenAllComponentsDisabled.h"
#include "game/util/TriggerEventWhenAllObjectsInactive.h"
#include "game/util/TriggerEventWhenComponentsEnabled.h"
#include "game/util/TriggerEventWhenDistanceClose.h"
#include "game/util/TriggerEventWhenObjectsActive.h"
#include "game/util/TriggerEventWithEaseValue.h"
#include "game/util/TriggerEventWithGradientColor.h"
#include "game/util/TriggerEventWithOscillatedValue.h"
#include "game/util/TweenAwareBehavior.h"
#include "game/util/TweenBehavior.h"
#include "game/util/TweenGraphicBehaviors.h"
#include "game/util/TweenSequence.h"
#include "game/util/TweenTransformBehaviors.h"
#include "game/util/UIButtonEffects.h"
#include "game/util/UIImageEffects.h"
#include "game/util/UIWidgets.h"
#include "game/util/WiggleButton.h"
// Follow, sync, parenting and move behaviours.
#include "game/util/FollowMovementDelta.h"
#include "game/util/LineFollower.h"
#include "game/util/MoveBehaviours.h"
#include "game/util/ParentingBehaviours.h"
#include "game/util/SmoothFollowTransform.h"
#include "game/util/SmoothLerpFollow.h"
#include "game/util/SnapToClosestPathPoint.h"
#include "game/util/SyncTransforms.h"

namespace game {

// Control runs straight down without a condition, and the function reports nothing back to its
// caller. The class names are unqualified although the function sits in namespace game. Classes
// such as RemoveDisabledObjects are declared at global scope and are found by looking outward from
// game, so a class of the same name declared inside game would be picked instead, with no change
// to the line that names it.
void registerUtilTypes() {
    // The engine's own groups come before the first game class. The game classes build on engine
    // ones: RemoveDisabledObjects, for instance, names engine::Behaviour as its base in PP_TYPE.
    // Keep a new engine group up here with the others rather than among the add calls.
    engine::registerSceneTypes();
    engine::registerPhysicsTypes();
    engine::registerPathSceneTypes();
    engine::registerRenderTypes();
    engine::registerUITypes();
    engine::registerPathSceneTypes();
    // Does its work in start(), on the objects its fields name and not on the object it sits on.
    // An object that already has a Rigidbody keeps that one, and colliders are given the physic
    // material only when usePhysicMaterial is set.
    engine::TypeRegistry::add<AddRigidBody>();
    // Applies its torque in onEnable(), so switching the component off and on again pushes the
    // body once more. ApplyForce differs: its push hangs on start() and comes a frame later.
    engine::TypeRegistry::add<ApplyAngularForce>();
    // With neither target nor rb set, this one falls back to its own object, which
    // ApplyAngularForce does not do. It also switches the body to non-kinematic and does not
    // switch it back after the push.
    engine::TypeRegistry::add<ApplyForce>();
    engine::TypeRegistry::add<AssignLayer>();
    engine::TypeRegistry::add<AssignMeshAtAwake>();
    // start() adds the hinge straight away and measures no distance, so the moment start() runs is
    // the moment the two bodies are joined. Whatever should delay the joining has to delay this
    // component.
    engine::TypeRegistry::add<AttachHingeJointWhenClose>();
    // Needs a hinge joint on its own object by the time start() runs, because the lookup happens
    // just there. A joint added later is not picked up, and fixedUpdate() then returns without
    // touching anything.
    engine::TypeRegistry::add<BalanceHingeJoint>();
    engine::TypeRegistry::add<BreakDownBoolEvent>();
    engine::TypeRegistry::add<ChildrenSorter>();
    engine::TypeRegistry::add<ScreenshotRecorder>();
    engine::TypeRegistry::add<MultipleScreenshotRecorder>();
    engine::TypeRegistry::add<ColliderOverlapCalculator>();
    engine::TypeRegistry::add<OutlineTracer>();
    engine::TypeRegistry::add<OutlineRenderTexture>();
    engine::TypeRegistry::add<ScreenSpaceSizeTest>();
    engine::TypeRegistry::add<DevelopmentDistanceMeasurer>();
    engine::TypeRegistry::add<MeshCounter>();
    engine::TypeRegistry::add<IsRendererVisible>();
    engine::TypeRegistry::add<MonitorPuppetBehaviorState>();
    engine::TypeRegistry::add<RagdollBoneDistanceMeasurement>();
    engine::TypeRegistry::add<AnimationControllerAnalyzer>();
    engine::TypeRegistry::add<AnimPlayer>();
    engine::TypeRegistry::add<AnimationPreview>();
    engine::TypeRegistry::add<FABRIKBoneInitializer>();
    engine::TypeRegistry::add<PreSlicedMeshBuilder>();
    engine::TypeRegistry::add<DevelopmentNote>();
    engine::TypeRegistry::add<LevelDropOffNote>();
    engine::TypeRegistry::add<ClampFloatEvent>();
    engine::TypeRegistry::add<CollectiblePathSpawner>();
    engine::TypeRegistry::add<DancingBillboardPerson>();
    engine::TypeRegistry::add<DebugBreak>();
    engine::TypeRegistry::add<DebugFunction>();
    engine::TypeRegistry::add<DelayedDisable>();
    engine::TypeRegistry::add<DelayedDisableGameObject>();
    engine::TypeRegistry::add<DelayedEnable>();
    engine::TypeRegistry::add<DelayedEnableChildren>();
    engine::TypeRegistry::add<DelayedEnableGameObject>();
    engine::TypeRegistry::add<DestroyGameObject>();
    engine::TypeRegistry::add<DestroySelfAfterDelay>();
    engine::TypeRegistry::add<DisableComponent>();
    engine::TypeRegistry::add<DisableGameObject>();
    engine::TypeRegistry::add<DisableObject>();
    engine::TypeRegistry::add<DoNotDestroyObject>();
    engine::TypeRegistry::add<DrawRenderLineAlongPath>();
    engine::TypeRegistry::add<FastForwardTimeBriefly>();
    engine::TypeRegistry::add<FPSDisplay>();
    engine::TypeRegistry::add<Loader>();
    engine::TypeRegistry::add<SetTimeScale>();
    engine::TypeRegistry::add<TimeScaleController>();
    engine::TypeRegistry::add<TimeScaleRescueCanvas>();
    engine::TypeRegistry::add<EffectModel>();
    engine::TypeRegistry::add<EmptyComponent>();
    engine::TypeRegistry::add<EnableChildObjectByName>();
    engine::TypeRegistry::add<EnableChildrenObjectsOverTime>();
    engine::TypeRegistry::add<EnableCollider>();
    engine::TypeRegistry::add<EnableComponent>();
    engine::TypeRegistry::add<EnableFog>();
    engine::TypeRegistry::add<EnableGameObject>();
    engine::TypeRegistry::add<EnableGameObjectOnFrameUpdate>();
    engine::TypeRegistry::add<EnableOnFrameUpdate>();
    engine::TypeRegistry::add<EnableRandomComponent>();
    engine::TypeRegistry::add<FindAndFadeAllMaterials>();
    engine::TypeRegistry::add<FindAndScaleAllRenderers>();
    engine::TypeRegistry::add<GenerateAtRandomRate>();
    engine::TypeRegistry::add<GenerateInGrid>();
    engine::TypeRegistry::add<Generator>();
    engine::TypeRegistry::add<GridPrefabGenerator>();
    engine::TypeRegistry::add<InstantiatePrefab>();
    // The spelling is the class's own and is repeated in PP_TYPE_IMPL in RigidBodyBehaviours.cpp.
    // Correcting it in one place alone would not compile, so a rename has to cover the
    // declaration, that line and this one together.
    engine::TypeRegistry::add<KeepRigidbodyVerlocityStatic>();
    engine::TypeRegistry::add<LinearScaleFloatEvent>();
    // Writes the same velocity at each fixed step, so what gravity, a force or a collision does to
    // the body's velocity lasts no longer than until the next step. As with the entry above, the
    // spelling has to match the class declaration.
    engine::TypeRegistry::add<MaintainConstantRigibodyVelocity>();
    engine::TypeRegistry::add<MaskObject>();
    engine::TypeRegistry::add<MaskSkinnedObject>();
    engine::TypeRegistry::add<OrientParentInCenterOfChildren>();
    engine::TypeRegistry::add<PersistedFlagGameObjectSelector>();
    engine::TypeRegistry::add<PersistedFlagTrigger>();
    // pickUp() is described as an operation and is also called from update(), so a pick-up need
    // not come from the distance test. Whichever way comes first sets pickedUp, and from then on
    // both do nothing.
    engine::TypeRegistry::add<PickUpObjectWhenClose>();
    engine::TypeRegistry::add<PlayTransientPostProcessingEffect>();
    engine::TypeRegistry::add<ProjectileFire>();
    engine::TypeRegistry::add<ProjectileMovingObject>();
    engine::TypeRegistry::add<RainbowColorEffect>();
    engine::TypeRegistry::add<RainbowEffect>();
    engine::TypeRegistry::add<RandomDelayedEnableGameObject>();
    // Searches from its own transform, so the place of the component in the scene decides which
    // colliders are destroyed. RemoveRigidBody works the other way, on a target named in a field.
    engine::TypeRegistry::add<RemoveColliders>();
    // Registered like the other behaviours although its generate() is empty, so an instance does
    // no work in the game. The class name also stands in PP_REGISTER_TYPE in
    // RemoveDisabledObjects.cpp; a rename has to change both places.
    engine::TypeRegistry::add<RemoveDisabledObjects>();
    // Destroys the Rigidbody component and leaves the target object itself in place. A target that
    // has no body is passed over silently, while an unset target is logged as an error.
    engine::TypeRegistry::add<RemoveRigidBody>();
    // The class body holds nothing but its PP_TYPE line, so this entry adds a type with a name and
    // a base and no fields or methods of its own.
    engine::TypeRegistry::add<ReplaceObjectsUsingPrefabsWithSameName>();
    engine::TypeRegistry::add<RotateAround>();
    engine::TypeRegistry::add<RotateBy>();
    engine::TypeRegistry::add<RotateConstantly>();
    engine::TypeRegistry::add<RotateRandomly>();
    engine::TypeRegistry::add<RotateTo>();
    engine::TypeRegistry::add<RotateToFaceTarget>();
    engine::TypeRegistry::add<RotateWheelAccordingToMovement>();
    engine::TypeRegistry::add<RotateWithMovement>();
    engine::TypeRegistry::add<RotatingItem>();
    engine::TypeRegistry::add<OrientToCamera>();
    engine::TypeRegistry::add<OrientToFaceObjects>();
    engine::TypeRegistry::add<OrientToMovement>();
    engine::TypeRegistry::add<FaceCamera>();
    engine::TypeRegistry::add<TransferOrientationToParent>();
    // Pulls the one body named in targetRigidBody and ignores others, however near they are.
    // Several bodies therefore need several magnets, each with its own listeners.
    engine::TypeRegistry::add<RigidBodyMagnet>();
    engine::TypeRegistry::add<ScriptableRenderer>();
    engine::TypeRegistry::add<SeasonalEnableComponent>();
    engine::TypeRegistry::add<SetButtonInteractable>();
    engine::TypeRegistry::add<SetColliderEnabled>();
    // Gravity is a single value for the whole physics world, so this component reaches each body
    // that uses gravity, not just its own object. To change one body alone, SetRigidbodyGravity is
    // the class to use.
    engine::TypeRegistry::add<SetGravity>();
    // Writes the flag in onEnable() and keeps no old value to put back. Enabling it again writes
    // isKinematic once more and so overrides a change made to the body in between.
    engine::TypeRegistry::add<SetKinematic>();
    // This class and SetLightingIntensity on the next line differ by three letters and are two
    // separate types, not one entry written twice. Both lines have to stay.
    engine::TypeRegistry::add<SetLightIntensity>();
    engine::TypeRegistry::add<SetLightingIntensity>();
    engine::TypeRegistry::add<SetLineRendererColor>();
    engine::TypeRegistry::add<SetMaskRenderQueue>();
    engine::TypeRegistry::add<SetMaterialFloat>();
    engine::TypeRegistry::add<SetMaterialOffset>();
    engine::TypeRegistry::add<SetPersistedFlag>();
    // Three classes share this prefix, and a wrong ending still compiles. If the line for
    // SetRendererMaterialColor were shortened to SetRendererMaterial, that class would be added
    // twice and the colour one left out, with no message from the compiler. Compare the full name
    // when editing lines like these.
    engine::TypeRegistry::add<SetRendererMaterial>();
    engine::TypeRegistry::add<SetRendererMaterialColor>();
    engine::TypeRegistry::add<SetRendererMaterialSprite>();
    // Writes from start(), where SetKinematic writes from onEnable(), so do not count on enabling
    // the component again to set useGravity a second time.
    engine::TypeRegistry::add<SetRigidbodyGravity>();
    engine::TypeRegistry::add<SetSkyboxMaterial>();
    engine::TypeRegistry::add<SortChildrenByVicinity>();
    engine::TypeRegistry::add<SpecificTransformProvider>();
    engine::TypeRegistry::add<StrobeLightEffect>();
    // Copies one way, from the body to the transform, and copies position alone; rotation is not
    // carried over. The copy is made in fixedUpdate(), so the transform follows at the rate of the
    // physics steps and not at that of the drawn frames.
    engine::TypeRegistry::add<SyncRigidbodyPositions>();
    engine::TypeRegistry::add<ToggleEnabledStateOnFrameUpdate>();
    engine::TypeRegistry::add<TossACoin>();
    engine::TypeRegistry::add<TrailRendererWithVelocity>();
    engine::TypeRegistry::add<TransformProvider>();
    engine::TypeRegistry::add<TransientFlagTrigger>();
    engine::TypeRegistry::add<TriggerEvent>();
    engine::TypeRegistry::add<TriggerEventOnCollision>();
    engine::TypeRegistry::add<TriggerEventOnCount>();
    engine::TypeRegistry::add<TriggerEventOnCrossLine>();
    engine::TypeRegistry::add<TriggerEventOnDestroy>();
    engine::TypeRegistry::add<TriggerEventOnDisable>();
    engine::TypeRegistry::add<TriggerEventOnDistanceExceeded>();
    engine::TypeRegistry::add<TriggerEventOnRaycastCollisionBetweenTwoPoints>();
    engine::TypeRegistry::add<TriggerEventOnRaycastCollisionFromScreen>();
    engine::TypeRegistry::add<TriggerEventWhenAllComponentsDisabled>();
    engine::TypeRegistry::add<TriggerEventWhenAllObjectsInactive>();
    engine::TypeRegistry::add<TriggerEventWhenComponentsEnabled>();
    engine::TypeRegistry::add<TriggerEventWhenDistanceClose>();
    engine::TypeRegistry::add<TriggerEventWhenObjectsActive>();
    engine::TypeRegistry::add<TweenAwareBehavior>();
    engine::TypeRegistry::add<TweenBehavior>();
    engine::TypeRegistry::add<TweenDelay>();
    engine::TypeRegistry::add<TweenGraphicColorTo>();
    engine::TypeRegistry::add<TweenLightColorTo>();
    engine::TypeRegistry::add<TweenMoveBy>();
    engine::TypeRegistry::add<TweenMoveTo>();
    engine::TypeRegistry::add<TweenRectTransformMove>();
    engine::TypeRegistry::add<TweenRectTransformSizeDelta>();
    engine::TypeRegistry::add<TweenRotateBy>();
    engine::TypeRegistry::add<TweenRotateTo>();
    engine::TypeRegistry::add<TweenScaleTo>();
    engine::TypeRegistry::add<TweenSequence>();
    engine::TypeRegistry::add<TweenUIFadeIn>();
    engine::TypeRegistry::add<CommonEffectSpawner>();
    engine::TypeRegistry::add<MoveConstantlyTowards>();
    engine::TypeRegistry::add<MoveConstantlyAlongPath>();
    engine::TypeRegistry::add<MoveConstantlyAroundPath>();
    engine::TypeRegistry::add<MoveConstantlyAroundCircle>();
    engine::TypeRegistry::add<MoveTextureOffsetConstantly>();
    engine::TypeRegistry::add<PerpetuallyMovingObjects>();
    engine::TypeRegistry::add<WheelController>();
    engine::TypeRegistry::add<ParticleSystemAutoDestroy>();
    engine::TypeRegistry::add<ParticleSystemAutoDisable>();
    engine::TypeRegistry::add<SetParticleSystemEmitting>();
    engine::TypeRegistry::add<SetParticleTimeScale>();
    engine::TypeRegistry::add<TransitionParticleEffectIntensity>();
    engine::TypeRegistry::add<WiggleButton>();
    // The Enabled and Disabled variants are separate classes and need a line each, here and in the
    // pair for game objects below. Adding one of a pair does not bring in the other.
    engine::TypeRegistry::add<EnableIfAnotherEnabled>();
    engine::TypeRegistry::add<EnableIfAnotherDisabled>();
    engine::TypeRegistry::add<EnableIfGameObjectsEnabled>();
    engine::TypeRegistry::add<EnableIfGameObjectsDisabled>();
    engine::TypeRegistry::add<EnableComponentOnCount>();
    engine::TypeRegistry::add<DisableObjectsByProgress>();
    engine::TypeRegistry::add<EnableComponentWhenClose>();
    engine::TypeRegistry::add<DisableComponentWhenClose>();
    engine::TypeRegistry::add<EnableGameObjectWhenClose>();
    engine::TypeRegistry::add<DestroySelfWhenBelowY>();
    engine::TypeRegistry::add<KeepComponentEnabledWhenColliding>();
    engine::TypeRegistry::add<EnableObjectOnCollision>();
    engine::TypeRegistry::add<CollisionSwitch>();
    engine::TypeRegistry::add<CollisionTriggerSwitch>();
    engine::TypeRegistry::add<ToggleBooleanAtRate>();
    engine::TypeRegistry::add<ToggleComponentAtRandomRate>();
    // Differs from ToggleGameObjectsAtRate on the next line by a singular and the word Random.
    // They are distinct classes, so neither line can stand in for the other.
    engine::TypeRegistry::add<ToggleGameObjectAtRandomRate>();
    engine::TypeRegistry::add<ToggleGameObjectsAtRate>();
    engine::TypeRegistry::add<SequenceToggle>();
    engine::TypeRegistry::add<SyncComponentEnabledState>();
    engine::TypeRegistry::add<SyncGameObjectEnabledState>();
    engine::TypeRegistry::add<SyncEnabledStateWithCollision>();
    engine::TypeRegistry::add<TriggerEventWithEaseValue>();
    engine::TypeRegistry::add<TriggerEventWithOscillatedValue>();
    engine::TypeRegistry::add<TriggerEventWithGradientColor>();
    engine::TypeRegistry::add<TriggerEventVector3>();
    // Follow and sync behaviours.
    engine::TypeRegistry::add<FollowMovementDelta>();
    engine::TypeRegistry::add<LineFollower>();
    engine::TypeRegistry::add<SmoothFollowTransform>();
    engine::TypeRegistry::add<SmoothLerpFollow>();
    engine::TypeRegistry::add<SnapToClosestPathPoint>();
    // SyncTransforms and SyncTransformWithCamera are separate entries too; the first has a plural
    // s that the second lacks.
    engine::TypeRegistry::add<SyncTransforms>();
    engine::TypeRegistry::add<SyncTransformWithCamera>();
    // Parenting and transform-setting behaviours.
    engine::TypeRegistry::add<ResetChildPositionAndMoveParent>();
    engine::TypeRegistry::add<SetGrandparentAsParent>();
    engine::TypeRegistry::add<SetParent>();
    engine::TypeRegistry::add<SetParentWithOrientation>();
    engine::TypeRegistry::add<SetTransformation>();
    engine::TypeRegistry::add<SetTransformScale>();
    engine::TypeRegistry::add<SetTransformSiblingIndex>();
    // Move behaviours.
    engine::TypeRegistry::add<BobAround>();
    engine::TypeRegistry::add<MoveAlongPath>();
    engine::TypeRegistry::add<MoveAnchoredBy>();
    engine::TypeRegistry::add<MoveAnchoredTo>();
    engine::TypeRegistry::add<MoveAxisTo>();
    engine::TypeRegistry::add<MoveBy>();
    engine::TypeRegistry::add<MoveTo>();
    engine::TypeRegistry::add<MultiplyByRotation>();
    engine::TypeRegistry::add<ScaleTo>();
    engine::TypeRegistry::add<ScriptableTransform>();
    engine::TypeRegistry::add<TouchBehavior>();
    engine::TypeRegistry::add<ShakeButton>();
    engine::TypeRegistry::add<ShineButton>();
    engine::TypeRegistry::add<AffirmationEffect>();
    engine::TypeRegistry::add<BobUpDownImageAnimationEffect>();
    // The name is spelled as the class is declared, without the second i in the word before
    // Effect. Tidying it here alone would name a class that does not exist and stop the build.
    engine::TypeRegistry::add<PointArrowUIAnimatonEffect>();
    engine::TypeRegistry::add<ShakeImageAnimationEffect>();
    engine::TypeRegistry::add<StretchScaleAnimationEffect>();
    // The single l belongs to the declared class name, so the same rule holds: change the
    // declaration first, then this line.
    engine::TypeRegistry::add<OscilateImageColor>();
    engine::TypeRegistry::add<RollInFromBottom>();
    engine::TypeRegistry::add<FadeUI>();
    engine::TypeRegistry::add<ArrowGreenZone>();
    engine::TypeRegistry::add<ProgressCircle>();
    engine::TypeRegistry::add<MaxWidthLimiter>();
    engine::TypeRegistry::add<SetStyledTextOutline>();
    engine::TypeRegistry::add<GradientBackground>();
    engine::TypeRegistry::add<EventTrigger>();
    engine::TypeRegistry::add<UiButtonEventBubbling>();
    // A new behaviour needs its header among the includes at the top and an add line in this
    // function. The compiler checks that a named class exists, but it cannot tell that a line is
    // absent: a class left out of the list still builds, and this function simply never adds it.
    engine::TypeRegistry::add<Hand>();
}

}  // namespace game
