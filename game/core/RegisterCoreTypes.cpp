/*
 * Prepares the names, types and default parent that loading content and creating objects rely on.
 * Layer names come first, then the engine's type sets, the utility types, the default parent
 * callback and at last the game's own types, one line each. The callback is only stored here; it
 * looks up the loaded level when it is called, so it can be installed before any level exists. A
 * new type needs its header among the includes and a line in the list.
 */
#include "game/core/RegisterCoreTypes.h"
#include "game/core/AdvanceCutScene.h"
#include "game/core/AdvanceCutSceneTrigger.h"
#include "game/core/DebugConsole.h"
#include "game/core/EnableComponentIfSztuczka.h"
#include "game/core/ManageEnabledBasedOnVicinity.h"

#include "engine/audio/register_types.h"
#include "engine/localization/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"
#include "game/core/AdLevelDefinition.h"
#include "game/core/AdSettings.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/ColorTypeAware.h"
#include "game/core/ColorTypePalette.h"
#include "game/core/ColorTypeRegistry.h"
#include "game/core/CommonPrefRefs.h"
#include "game/core/ContinueButton.h"
#include "game/core/ContinueButtonBehavior.h"
#include "game/core/CrossNormalProgressProvider.h"
#include "game/core/CustomLevel.h"
#include "game/core/CutScene.h"
#include "game/core/CutSceneAware.h"
#include "game/core/CutSceneContainer.h"
#include "game/core/DoWhileEnabled.h"
#include "game/core/DynamicLevelStructureManager.h"
#include "game/core/EnvironmentTag.h"
#include "game/core/EventWhileEnabled.h"
#include "game/core/FeatureFlagABTests.h"
#include "game/core/FeatureFlagDefaults.h"
#include "game/core/FeatureFlags.h"
#include "game/core/ForceWasContinueButtonUsed.h"
#include "game/core/GameLayers.h"
#include "game/core/GameLoader.h"
#include "game/core/GameManager.h"
#include "game/core/GameStartHandler.h"
#include "game/core/GizmoPlaceholder.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/LevelCompleteScreenChoice.h"
#include "game/core/LevelCompletionAction.h"
#include "game/core/LevelCompletionCelebration.h"
#include "game/core/LevelCompletionCutScene.h"
#include "game/core/LevelCompletionHandler.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/core/LevelGenerateChildPlaceholdersAwareBehavior.h"
#include "game/core/LevelLifecycleAwareBehavior.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/core/LevelLoadingPlaceholder.h"
#include "game/core/LevelModifier.h"
#include "game/core/LevelMoveBehaviours.h"
#include "game/core/LevelOrderConfigurator.h"
#include "game/core/LevelParentingBehaviours.h"
#include "game/core/LevelPostStartAwareBehavior.h"
#include "game/core/LevelPreloadingAwareBehavior.h"
#include "game/core/LevelProgressBar.h"
#include "game/core/LevelRandomizer.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/core/LevelStructureManager.h"
#include "game/core/LevelStructureProvider.h"
#include "game/core/LevelWithLongInitialization.h"
#include "game/core/ListBasedLevelStructureManager.h"
#include "game/core/LoadingLevelStructureProvider.h"
#include "game/core/ManagedObject.h"
#include "game/core/MoveConstantly.h"
#include "game/core/MoveLevelWhenSztuczka.h"
#include "game/core/MultiBonusLevelStructureProvider.h"
#include "game/core/NoOpLevelCompletionHandler.h"
#include "game/core/NoPlayableLevelScreen.h"
#include "game/core/ObjectionableContent.h"
#include "game/core/PersistedBool.h"
#include "game/core/PersistedDouble.h"
#include "game/core/PersistedFloat.h"
#include "game/core/PersistedInt.h"
#include "game/core/PersistedString.h"
#include "game/core/PersistedStringList.h"
#include "game/core/PlaceholderConfig.h"
#include "game/core/PlayParticlesWhileEnabled.h"
#include "game/core/PlayTweenWhileEnabled.h"
#include "game/core/PrefRefs.h"
#include "game/core/PrefabPlaceholderCustomization.h"
#include "game/core/PrefabPlaceholderModel.h"
#include "game/core/PrefabRefs.h"
#include "game/core/ProgressManager.h"
#include "game/core/ProgressProvider.h"
#include "game/core/ReloadLevelCompletionHandler.h"
#include "game/core/ReplayedLevel.h"
#include "game/core/SetCancelOverlapingGuidePoints.h"
#include "game/core/SetNextCutScene.h"
#include "game/core/ShadingManager.h"
#include "game/core/ShowContinueButtonWithDelay.h"
#include "game/core/SideRolloutButton.h"
#include "game/core/SingleBonusLevelStructureProvider.h"
#include "game/core/SingleLevelStructureProvider.h"
#include "game/core/SpawnEffectModel.h"
#include "game/core/SpecialLevelDefinition.h"
#include "game/core/StarManager.h"
#include "game/core/StarPanel.h"
#include "game/core/SwapSpriteOnFeatureFlag.h"
#include "game/core/TimedProgressProvider.h"
#include "game/core/ToggleObjectForFeature.h"
#include "game/core/TransformCutScene.h"
#include "game/core/TriggerEventContinuallyOnProgressChange.h"
#include "game/core/TriggerEventOnLevelFailCount.h"
#include "game/core/TriggerEventOnProgressChange.h"
#include "game/core/TriggerEventOnSuddentProgressChange.h"
#include "game/core/UnlockableItemLevel.h"
#include "game/core/UnlockableItemModel.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

// Nothing here guards against a second run: calling it again would add the whole list again and
// set the parent provider anew.
void registerCoreTypes() {
    // Content names layers, so the names must exist before any content loads.
    nameGameLayers();
    // The engine sets go ahead of the game's list because the game's components build on
    // engine::Behaviour and hold engine objects such as texts, images and particle systems.
    engine::registerSceneTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    engine::registerUITypes();
    engine::registerLocalizationTypes();
    // Added before the game's list, whose persisted values build on DebugActionButtonHolder from
    // the utility code.
    registerUtilTypes();
    // Objects created from code without a parent go under the loaded level.
    PrefabUtils::setDefaultParentProvider([]() -> engine::Transform* {
        // The manager is fetched on every call and nothing is captured, so the answer follows
        // level changes. Caching the level here would leave a stale pointer once another level is
        // loaded.
        const GameManager* manager = GameManager::Instance();
        Level* level = manager ? manager->level.get() : nullptr;
        // Null is the answer both when there is no manager and when the manager has no level, for
        // example while objects are created before the first load.
        return level ? &level->transform() : nullptr;
    });
    // The list is only loosely grouped, but bases such as DoWhileEnabled, LevelCompletionHandler
    // and ManagedObject stand ahead of the classes that derive from them further down. Keep that
    // order when adding a derived type.
    engine::TypeRegistry::add<AdLevelDefinition>();
    engine::TypeRegistry::add<AdSettings>();
    engine::TypeRegistry::add<AnalyticsHelper>();
    engine::TypeRegistry::add<Common::ColorTypeAware>();
    engine::TypeRegistry::add<Common::ColorTypePalette>();
    // Unlike its two neighbours above, this type is named without the Common qualifier.
    engine::TypeRegistry::add<ColorTypeRegistry>();
    engine::TypeRegistry::add<Common::CommonPrefRefs>();
    engine::TypeRegistry::add<ContinueButton>();
    engine::TypeRegistry::add<ContinueButtonBehavior>();
    engine::TypeRegistry::add<DebugConsole>();
    // This type and the two after it have no header of their own name; they come in through
    // another of the includes, so removing an include that looks unused can break these lines.
    engine::TypeRegistry::add<FinishLevelContinueButtonBehavior>();
    engine::TypeRegistry::add<AdvanceLevelContinueButtonBehavior>();
    engine::TypeRegistry::add<AdvanceCutSceneContinueButtonBehavior>();
    engine::TypeRegistry::add<ShowContinueButtonWithDelay>();
    engine::TypeRegistry::add<SideRolloutButton>();
    engine::TypeRegistry::add<CustomLevel>();
    engine::TypeRegistry::add<CrossNormalProgressProvider>();
    engine::TypeRegistry::add<CutScene>();
    engine::TypeRegistry::add<CutSceneAware>();
    engine::TypeRegistry::add<CutSceneContainer>();
    // Base of PlayTweenWhileEnabled and PlayParticlesWhileEnabled, which supply the pausing
    // through setPaused.
    engine::TypeRegistry::add<DoWhileEnabled>();
    engine::TypeRegistry::add<DynamicLevelStructureManager>();
    engine::TypeRegistry::add<EventWhileEnabled>();
    engine::TypeRegistry::add<FeatureFlagABTests>();
    engine::TypeRegistry::add<FeatureFlagDefaults>();
    engine::TypeRegistry::add<FeatureFlags>();
    engine::TypeRegistry::add<ForceWasContinueButtonUsed>();
    engine::TypeRegistry::add<Common::GameLoader>();
    engine::TypeRegistry::add<GameManager>();
    engine::TypeRegistry::add<GameStartHandler>();
    // The namespace qualifier is needed because this function lives in namespace game.
    engine::TypeRegistry::add<Vimbel::InputManager>();
    engine::TypeRegistry::add<Level>();
    engine::TypeRegistry::add<LevelCompletionAction>();
    engine::TypeRegistry::add<LevelCompletionCelebration>();
    engine::TypeRegistry::add<LevelCompletionCutScene>();
    // Base of ReloadLevelCompletionHandler, which overrides handleCompletion.
    engine::TypeRegistry::add<LevelCompletionHandler>();
    engine::TypeRegistry::add<LevelCompleteScreenChoice>();
    engine::TypeRegistry::add<LevelDefinition>();
    engine::TypeRegistry::add<LevelDefinitionList>();
    engine::TypeRegistry::add<LevelDefinitionListStructureProvider>();
    engine::TypeRegistry::add<LevelGenerateChildPlaceholdersAwareBehavior>();
    engine::TypeRegistry::add<LevelLifecycleAwareBehavior>();
    // Base of PrefabPlaceholderCustomization, added a few lines below.
    engine::TypeRegistry::add<LevelLoadedAwareBehavior>();
    engine::TypeRegistry::add<GizmoPlaceholder>();
    engine::TypeRegistry::add<LevelLoadingPlaceholder>();
    // Abstract, since configure is pure virtual: the entry makes the base type known, while
    // objects are made from classes that implement configure.
    engine::TypeRegistry::add<PlaceholderConfig>();
    // Also abstract. It already gives initialize an empty body, so a concrete class has only
    // customize left to implement from this base.
    engine::TypeRegistry::add<PrefabPlaceholderCustomization>();
    engine::TypeRegistry::add<EnvironmentTag>();
    // Has no header of its own name; one of the includes above declares it.
    engine::TypeRegistry::add<FeelingTag>();
    engine::TypeRegistry::add<LevelModifier>();
    engine::TypeRegistry::add<LevelOrderConfigurator>();
    engine::TypeRegistry::add<LevelPostStartAwareBehavior>();
    engine::TypeRegistry::add<LevelPreloadingAwareBehavior>();
    engine::TypeRegistry::add<LevelRandomizer>();
    engine::TypeRegistry::add<LevelProgressBar>();
    // Base of ProgressProvider, which uses the initialize hook to offer itself to the level's HUD.
    engine::TypeRegistry::add<LevelStartAwareBehavior>();
    engine::TypeRegistry::add<LevelStructureManager>();
    engine::TypeRegistry::add<LevelStructureProvider>();
    engine::TypeRegistry::add<LevelWithLongInitialization>();
    engine::TypeRegistry::add<ListBasedLevelStructureManager>();
    engine::TypeRegistry::add<LoadingLevelStructureProvider>();
    // Base of PrefabPlaceholderModel and of the PersistedValue template.
    engine::TypeRegistry::add<ManagedObject>();
    engine::TypeRegistry::add<MoveLevelWhenSztuczka>();
    engine::TypeRegistry::add<MoveConstantly>();
    engine::TypeRegistry::add<MultiBonusLevelStructureProvider>();
    engine::TypeRegistry::add<NoOpLevelCompletionHandler>();
    engine::TypeRegistry::add<NoPlayableLevelScreen>();
    engine::TypeRegistry::add<ObjectionableContent>();
    // PersistedValue is a template and has no line of its own; what is added are the named
    // persisted types, so a new stored value type needs its own entry.
    engine::TypeRegistry::add<PersistedBool>();
    engine::TypeRegistry::add<PersistedDouble>();
    engine::TypeRegistry::add<PersistedFloat>();
    engine::TypeRegistry::add<PersistedInt>();
    engine::TypeRegistry::add<PersistedString>();
    engine::TypeRegistry::add<PersistedStringList>();
    engine::TypeRegistry::add<PlayTweenWhileEnabled>();
    engine::TypeRegistry::add<PlayParticlesWhileEnabled>();
    // Not to be confused with PrefabRefs just below: this one is an empty base class, while
    // PrefabRefs holds the shared object templates.
    engine::TypeRegistry::add<PrefRefs>();
    // Its identifier is stored as "id" but lives in the member modelId, so searching the code for
    // the stored name does not lead straight to the member.
    engine::TypeRegistry::add<PrefabPlaceholderModel>();
    engine::TypeRegistry::add<PrefabRefs>();
    engine::TypeRegistry::add<ProgressManager>();
    // Abstract because getProgress is pure virtual; concrete providers such as
    // TimedProgressProvider have their own entries.
    engine::TypeRegistry::add<ProgressProvider>();
    engine::TypeRegistry::add<ReloadLevelCompletionHandler>();
    // A marker without fields: its presence on a level instance is the whole information it
    // carries.
    engine::TypeRegistry::add<ReplayedLevel>();
    engine::TypeRegistry::add<SetCancelOverlapingGuidePoints>();
    engine::TypeRegistry::add<SingleBonusLevelStructureProvider>();
    engine::TypeRegistry::add<SingleLevelStructureProvider>();
    engine::TypeRegistry::add<SpawnEffectModel>();
    engine::TypeRegistry::add<SpecialLevelDefinition>();
    engine::TypeRegistry::add<StarPanel>();
    engine::TypeRegistry::add<ShadingManager>();
    // Another type without a header of its own name.
    engine::TypeRegistry::add<ForceShading>();
    engine::TypeRegistry::add<StarManager>();
    engine::TypeRegistry::add<SwapSpriteOnFeatureFlag>();
    engine::TypeRegistry::add<ToggleObjectForFeature>();
    engine::TypeRegistry::add<TransformCutScene>();
    engine::TypeRegistry::add<TriggerEventOnLevelFailCount>();
    engine::TypeRegistry::add<UnlockableItemLevel>();
    engine::TypeRegistry::add<UnlockableItemModel>();
    engine::TypeRegistry::add<EnableComponentIfSztuczka>();
    engine::TypeRegistry::add<ManageEnabledBasedOnVicinity>();
    engine::TypeRegistry::add<TriggerEventOnProgressChange>();
    engine::TypeRegistry::add<TriggerEventContinuallyOnProgressChange>();
    engine::TypeRegistry::add<TriggerEventOnSuddentProgressChange>();
    engine::TypeRegistry::add<AdvanceCutScene>();
    engine::TypeRegistry::add<AdvanceCutSceneTrigger>();
    engine::TypeRegistry::add<SetNextCutScene>();
    // Declared in one of the includes above, though none carries its name.
    engine::TypeRegistry::add<AssignNextCutScene>();
    engine::TypeRegistry::add<TimedProgressProvider>();
    // Level parenting and level-aware movers.
    engine::TypeRegistry::add<SetLevelParent>();
    // Neither this type nor its neighbours in this last group have headers named after them, so
    // search by class name to find their declarations.
    engine::TypeRegistry::add<SetSceneParent>();
    engine::TypeRegistry::add<SimpleLeftRightMovementTouchBehavior>();
    engine::TypeRegistry::add<SwayRotation>();
}

}  // namespace game
