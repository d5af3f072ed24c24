// The type information of this module's types whose headers have no source file of their own.
#include "game/util/BreakDownBoolEvent.h"
#include "game/util/ChildrenSorter.h"
#include "game/util/ClampFloatEvent.h"
#include "game/util/CollectiblePathSpawner.h"
#include "game/util/CommonEffectSpawner.h"
#include "game/util/DestroyGameObject.h"
#include "game/util/DestroySelfAfterDelay.h"
#include "game/util/DestroySelfWhenBelowY.h"
#include "game/util/DisableComponent.h"
#include "game/util/DisableGameObject.h"
#include "game/util/DisableObject.h"
#include "game/util/DisableObjectsByProgress.h"
#include "game/util/DoNotDestroyObject.h"
#include "game/util/EffectModel.h"
#include "game/util/EmptyComponent.h"
#include "game/util/EnableChildObjectByName.h"
#include "game/util/EnableComponentOnCount.h"
#include "game/util/EnableComponentWhenClose.h"
#include "game/util/EnableGameObject.h"
#include "game/util/EnableGameObjectOnFrameUpdate.h"
#include "game/util/EnableGameObjectWhenClose.h"
#include "game/util/EnableIfAnotherEnabled.h"
#include "game/util/EnableIfGameObjectsEnabled.h"
#include "game/util/EnableOnFrameUpdate.h"
#include "game/util/EnableRandomComponent.h"
#include "game/util/GenerateInGrid.h"
#include "game/util/Generator.h"
#include "game/util/LinearScaleFloatEvent.h"
#include "game/util/OrientParentInCenterOfChildren.h"
#include "game/util/RemoveDisabledObjects.h"
#include "game/util/ReplaceObjectsUsingPrefabsWithSameName.h"
#include "game/util/SeasonalEnableComponent.h"
#include "game/util/SetButtonInteractable.h"
#include "game/util/SetColliderEnabled.h"
#include "game/util/SetPersistedFlag.h"
#include "game/util/SpecificTransformProvider.h"
#include "game/util/SyncEnabledState.h"
#include "game/util/ToggleAtRandomRate.h"
#include "game/util/ToggleBooleanAtRate.h"
#include "game/util/ToggleEnabledStateOnFrameUpdate.h"
#include "game/util/ToggleGameObjectsAtRate.h"
#include "game/util/TossACoin.h"
#include "game/util/TransformProvider.h"
#include "game/util/TriggerEventOnCount.h"
#include "game/util/TriggerEventOnCrossLine.h"
#include "game/util/TriggerEventOnDestroy.h"
#include "game/util/TriggerEventOnDisable.h"
#include "game/util/TriggerEventOnDistanceExceeded.h"
#include "game/util/TriggerEventVector3.h"
#include "game/util/TriggerEventWhenAllComponentsDisabled.h"
#include "game/util/TriggerEventWhenAllObjectsInactive.h"
#include "game/util/TriggerEventWhenComponentsEnabled.h"
#include "game/util/TriggerEventWhenDistanceClose.h"
#include "game/util/TriggerEventWhenObjectsActive.h"
#include "game/util/TriggerEventWithGradientColor.h"
#include "game/util/TweenBehavior.h"

// Each line belongs to a class declared in the headers above, so a new type needs its include as
// well as its line. Types with a source file of their own, such as TweenSequence, have their
// PP_TYPE_IMPL at the end of that file and must not be repeated here; a type that gains a source
// file takes its line along. Several headers declare more than one type: TweenDelay,
// EnableIfAnotherDisabled, DisableComponentWhenClose and SyncGameObjectEnabledState have no
// include of the same name, so includes and lines do not match one to one. The lines do not follow
// the include order either.
PP_TYPE_IMPL(ClampFloatEvent)
PP_TYPE_IMPL(SetButtonInteractable)
PP_TYPE_IMPL(EmptyComponent)
PP_TYPE_IMPL(EffectModel)
PP_TYPE_IMPL(TriggerEventOnDestroy)
PP_TYPE_IMPL(TriggerEventOnCount)
PP_TYPE_IMPL(ChildrenSorter)
PP_TYPE_IMPL(GenerateInGrid)
PP_TYPE_IMPL(TriggerEventWhenDistanceClose)
PP_TYPE_IMPL(OrientParentInCenterOfChildren)
PP_TYPE_IMPL(SetPersistedFlag)
PP_TYPE_IMPL(EnableChildObjectByName)
PP_TYPE_IMPL(EnableRandomComponent)
PP_TYPE_IMPL(RemoveDisabledObjects)
PP_TYPE_IMPL(DisableObject)
PP_TYPE_IMPL(BreakDownBoolEvent)
PP_TYPE_IMPL(DisableGameObject)
PP_TYPE_IMPL(DestroyGameObject)
PP_TYPE_IMPL(SetColliderEnabled)
PP_TYPE_IMPL(DoNotDestroyObject)
PP_TYPE_IMPL(Generator)
PP_TYPE_IMPL(DisableComponent)
PP_TYPE_IMPL(EnableGameObjectOnFrameUpdate)
PP_TYPE_IMPL(CommonEffectSpawner)
PP_TYPE_IMPL(EnableOnFrameUpdate)
PP_TYPE_IMPL(TriggerEventWhenAllObjectsInactive)
PP_TYPE_IMPL(TriggerEventOnDistanceExceeded)
PP_TYPE_IMPL(TriggerEventWhenComponentsEnabled)
PP_TYPE_IMPL(TweenBehavior)
PP_TYPE_IMPL(TweenDelay)
PP_TYPE_IMPL(ToggleEnabledStateOnFrameUpdate)
PP_TYPE_IMPL(TransformProvider)
PP_TYPE_IMPL(LinearScaleFloatEvent)
PP_TYPE_IMPL(ReplaceObjectsUsingPrefabsWithSameName)
PP_TYPE_IMPL(CollectiblePathSpawner)
PP_TYPE_IMPL(EnableGameObject)
PP_TYPE_IMPL(TriggerEventOnCrossLine)
PP_TYPE_IMPL(TriggerEventOnDisable)
PP_TYPE_IMPL(TriggerEventWhenObjectsActive)
PP_TYPE_IMPL(TriggerEventWhenAllComponentsDisabled)
PP_TYPE_IMPL(TossACoin)
PP_TYPE_IMPL(SeasonalEnableComponent)
PP_TYPE_IMPL(SpecificTransformProvider)
PP_TYPE_IMPL(DestroySelfAfterDelay)
PP_TYPE_IMPL(EnableIfAnotherEnabled)
PP_TYPE_IMPL(EnableIfAnotherDisabled)
PP_TYPE_IMPL(EnableIfGameObjectsEnabled)
PP_TYPE_IMPL(EnableIfGameObjectsDisabled)
PP_TYPE_IMPL(EnableComponentOnCount)
PP_TYPE_IMPL(DisableObjectsByProgress)
PP_TYPE_IMPL(EnableComponentWhenClose)
PP_TYPE_IMPL(DisableComponentWhenClose)
PP_TYPE_IMPL(EnableGameObjectWhenClose)
PP_TYPE_IMPL(DestroySelfWhenBelowY)
PP_TYPE_IMPL(ToggleBooleanAtRate)
PP_TYPE_IMPL(ToggleComponentAtRandomRate)
PP_TYPE_IMPL(ToggleGameObjectAtRandomRate)
PP_TYPE_IMPL(ToggleGameObjectsAtRate)
PP_TYPE_IMPL(SyncComponentEnabledState)
PP_TYPE_IMPL(SyncGameObjectEnabledState)
PP_TYPE_IMPL(TriggerEventWithGradientColor)
PP_TYPE_IMPL(TriggerEventVector3)
