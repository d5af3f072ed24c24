// The type information of this module's types whose headers have no source file of their own.
#include "game/core/AdLevelDefinition.h"
#include "game/core/AdSettings.h"
#include "game/core/AdvanceCutSceneTrigger.h"
#include "game/core/ColorTypePalette.h"
#include "game/core/ColorTypeRegistry.h"
#include "game/core/CustomLevel.h"
#include "game/core/EnableComponentIfSztuczka.h"
#include "game/core/EnvironmentTag.h"
#include "game/core/EventWhileEnabled.h"
#include "game/core/FeatureFlagDefaults.h"
#include "game/core/ForceWasContinueButtonUsed.h"
#include "game/core/GameScreen.h"
#include "game/core/GameStartHandler.h"
#include "game/core/GizmoPlaceholder.h"
#include "game/core/LevelCompleteScreenChoice.h"
#include "game/core/LevelCompletionAction.h"
#include "game/core/LevelCompletionHandler.h"
#include "game/core/LevelGenerateChildPlaceholdersAwareBehavior.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/core/LevelModifier.h"
#include "game/core/LevelPostStartAwareBehavior.h"
#include "game/core/LevelPreloadingAwareBehavior.h"
#include "game/core/LevelRandomizer.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/core/LevelStructureProvider.h"
#include "game/core/LevelWithLongInitialization.h"
#include "game/core/LoadingLevelStructureProvider.h"
#include "game/core/ManagedObject.h"
#include "game/core/MoveLevelWhenSztuczka.h"
#include "game/core/NoOpLevelCompletionHandler.h"
#include "game/core/ObjectionableContent.h"
#include "game/core/PlaceholderConfig.h"
#include "game/core/PlayParticlesWhileEnabled.h"
#include "game/core/PlayTweenWhileEnabled.h"
#include "game/core/PrefRefs.h"
#include "game/core/PrefabPlaceholderCustomization.h"
#include "game/core/PrefabPlaceholderModel.h"
#include "game/core/ReplayedLevel.h"
#include "game/core/SideRolloutButton.h"
#include "game/core/TimedProgressProvider.h"
#include "game/core/TouchPlaneBase.h"
#include "game/core/TransformCutScene.h"
#include "game/core/TriggerEventContinuallyOnProgressChange.h"
#include "game/core/TriggerEventOnLevelFailCount.h"
#include "game/core/TriggerEventOnProgressChange.h"
#include "game/core/UnlockableItemLevel.h"
#include "game/core/UnlockableItemModel.h"

// Expands PP_TYPE_IMPL once per type, the counterpart to the PP_TYPE line in that type's class. A
// type's line stands in one source file only: SwapSpriteOnFeatureFlag, ToggleObjectForFeature and
// TriggerEventOnSuddentProgressChange carry theirs in their own source and are therefore absent
// here, while UnlockableItemLevel and UnlockableItemModel have their methods in their own sources
// but their line in this list. A new header-only type needs both its include above and a line
// below. A type inside a namespace is written with its qualified name, as Common::ColorTypePalette
// is. The lines do not follow the order of the includes, so search by name before adding one.
PP_TYPE_IMPL(EnvironmentTag)
PP_TYPE_IMPL(FeelingTag)
PP_TYPE_IMPL(GizmoPlaceholder)
PP_TYPE_IMPL(PlaceholderConfig)
PP_TYPE_IMPL(PrefabPlaceholderCustomization)
PP_TYPE_IMPL(UnlockableItemModel)
PP_TYPE_IMPL(TransformCutScene)
PP_TYPE_IMPL(GameScreen)
PP_TYPE_IMPL(ForceWasContinueButtonUsed)
PP_TYPE_IMPL(AdSettings)
PP_TYPE_IMPL(LevelModifier)
PP_TYPE_IMPL(PrefabPlaceholderModel)
PP_TYPE_IMPL(PlayTweenWhileEnabled)
PP_TYPE_IMPL(LevelPostStartAwareBehavior)
PP_TYPE_IMPL(ManagedObject)
PP_TYPE_IMPL(LevelCompletionHandler)
PP_TYPE_IMPL(PrefRefs)
PP_TYPE_IMPL(ReplayedLevel)
PP_TYPE_IMPL(CustomLevel)
PP_TYPE_IMPL(AdLevelDefinition)
PP_TYPE_IMPL(Common::ColorTypePalette)
PP_TYPE_IMPL(UnlockableItemLevel)
PP_TYPE_IMPL(LevelGenerateChildPlaceholdersAwareBehavior)
PP_TYPE_IMPL(SideRolloutButton)
PP_TYPE_IMPL(TriggerEventOnLevelFailCount)
PP_TYPE_IMPL(GameStartHandler)
PP_TYPE_IMPL(NoOpLevelCompletionHandler)
PP_TYPE_IMPL(FeatureFlagDefaults)
PP_TYPE_IMPL(LevelCompletionAction)
PP_TYPE_IMPL(ColorTypeRegistry)
PP_TYPE_IMPL(LoadingLevelStructureProvider)
PP_TYPE_IMPL(EventWhileEnabled)
PP_TYPE_IMPL(LevelRandomizer)
PP_TYPE_IMPL(MoveLevelWhenSztuczka)
PP_TYPE_IMPL(LevelStartAwareBehavior)
PP_TYPE_IMPL(PlayParticlesWhileEnabled)
PP_TYPE_IMPL(LevelStructureProvider)
PP_TYPE_IMPL(LevelWithLongInitialization)
PP_TYPE_IMPL(ObjectionableContent)
PP_TYPE_IMPL(LevelPreloadingAwareBehavior)
PP_TYPE_IMPL(LevelLoadedAwareBehavior)
PP_TYPE_IMPL(EnableComponentIfSztuczka)
PP_TYPE_IMPL(TriggerEventOnProgressChange)
PP_TYPE_IMPL(TriggerEventContinuallyOnProgressChange)
PP_TYPE_IMPL(AdvanceCutSceneTrigger)
PP_TYPE_IMPL(TimedProgressProvider)
PP_TYPE_IMPL(LevelCompleteScreenChoice)
PP_TYPE_IMPL(TouchPlaneBase)
