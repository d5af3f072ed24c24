/*
 * Fills the type registry for a program that uses guide points: one function registers the groups
 * they build on, then the guide-point components, and at the end tells CutScene which level type
 * its chains use. The long include list is needed because the add calls and the final typeOf name
 * classes that must be declared here. A new component needs both its include and its add line;
 * without the latter this function does not register it.
 */
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/guidepoints/AutocompleteGuidePoint.h"

#include "engine/register_all_types.h"
#include "engine/scene/type_info.h"
#include "game/core/CutScene.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/guidepoints/AccumulatedMovementProgressProvider.h"
#include "game/guidepoints/ActiveGameObjectConditionProgressProvider.h"
#include "game/guidepoints/AdditiveProgressProvider.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/guidepoints/AndProgressTrigger.h"
#include "game/guidepoints/AnimationSpeedProgressProvider.h"
#include "game/guidepoints/AnimationStateProgressProvider.h"
#include "game/guidepoints/AnimatorBonePinGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/AnimatorBonePinRotationProgressProvider.h"
#include "game/guidepoints/AutocompletedGuidePointsProgressProvider.h"
#include "game/guidepoints/BoundingBoxProgressProvider.h"
#include "game/guidepoints/ButtonGuidePoint.h"
#include "game/guidepoints/CancelOverlapingGuidePoints.h"
#include "game/guidepoints/CollisionTriggerProgressProvider.h"
#include "game/guidepoints/CompositeProgressProvider.h"
#include "game/guidepoints/CompositeProgressProviderChildrenSetter.h"
#include "game/guidepoints/CompositeProgressTrigger.h"
#include "game/guidepoints/ConditionProgressProvider.h"
#include "game/guidepoints/CrossLineGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/CrossLineProgressProvider.h"
#include "game/guidepoints/CrossNormalGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/CustomValueProgressProvider.h"
#include "game/guidepoints/DistanceProgressProvider.h"
#include "game/guidepoints/EnabledComponentConditionProgressProvider.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"
#include "game/guidepoints/FingerHintUI.h"
#include "game/guidepoints/GuideCutScene.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointGradientCustomizer.h"
#include "game/guidepoints/GuidePointProgressListener.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/GuidePointTouchSwitches.h"
#include "game/guidepoints/HandGuideUI.h"
#include "game/guidepoints/IKLevel.h"
#include "game/guidepoints/LeastProgressProvider.h"
#include "game/guidepoints/LeftRightRunnerGuidePoint.h"
#include "game/guidepoints/LineRendererCollisionProgressProvider.h"
#include "game/guidepoints/OrProgressProvider.h"
#include "game/guidepoints/OrProgressTrigger.h"
#include "game/guidepoints/PathProgressProvider.h"
#include "game/guidepoints/ProgressCondition.h"
#include "game/guidepoints/ProgressListener.h"
#include "game/guidepoints/ProgressProviderCondition.h"
#include "game/guidepoints/ProgressProviderContainer.h"
#include "game/guidepoints/ProgressProviderTrigger.h"
#include "game/guidepoints/ProgressSpeedTrigger.h"
#include "game/guidepoints/ProgressTrigger.h"
#include "game/guidepoints/ReverseProgressProvider.h"
#include "game/guidepoints/ScaleGuidePointSprite.h"
#include "game/guidepoints/SetInputEnabled.h"
#include "game/guidepoints/SetMultiTouchEnabled.h"
#include "game/guidepoints/SetTouchPlaneMovementScale.h"
#include "game/guidepoints/SetTouchScaleForAllGuidePoints.h"
#include "game/guidepoints/SoundEffectBasedOnProgress.h"
#include "game/guidepoints/TouchEventTriggers.h"
#include "game/guidepoints/TouchLine.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/TouchPlaneInitializeTouchDown.h"
#include "game/guidepoints/TouchTimestampMonitor.h"
#include "game/guidepoints/VicinityGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/VicinityProgressProvider.h"
#include "game/kit/RegisterKitTypes.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/services/camera/RegisterCameraTypes.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

// Brings in the other groups itself, so a caller needs just this one call. It keeps no record of
// having run: a second call goes through the whole list again.
void registerGuidePointsTypes() {
    // The engine's own types come first, then the groups the guide points draw on. For instance,
    // ProgressProvider is a core class, LineRendererCollisionProgressProvider holds a handle to a
    // kit class, and ProgressListener borrows its updateType enum from a camera class.
    engine::registerAllTypes();
    registerUtilTypes();
    registerCoreTypes();
    registerServiceTypes();
    registerCameraTypes();
    registerKitTypes();
    engine::TypeRegistry::add<AndProgressProvider>();
    engine::TypeRegistry::add<AndProgressTrigger>();
    // Base of LeastProgressProvider and OrProgressProvider further down, which describe no fields
    // of their own and work on the providers list they inherit through it.
    engine::TypeRegistry::add<CompositeProgressProvider>();
    engine::TypeRegistry::add<CompositeProgressTrigger>();
    engine::TypeRegistry::add<EnabledObjectProgressCondition>();
    engine::TypeRegistry::add<GuideCutScene>();
    engine::TypeRegistry::add<GuidePoint>();
    engine::TypeRegistry::add<GuidePointSprite>();
    // IKLevel has a second use at the end of this function, where its type information is handed
    // to CutScene, so removing or replacing it affects both places.
    engine::TypeRegistry::add<IKLevel>();
    engine::TypeRegistry::add<OrProgressTrigger>();
    // Abstract, with two pure virtual functions, so no object is of exactly this type;
    // ProgressProviderCondition below is a concrete one. Its describe contributes the
    // shouldDeactivate field.
    engine::TypeRegistry::add<ProgressCondition>();
    engine::TypeRegistry::add<ProgressListener>();
    // Its describe covers listeners, inRange and the setInRange operation; ProgressProviderTrigger
    // and ProgressSpeedTrigger below describe only the fields they add.
    engine::TypeRegistry::add<ProgressTrigger>();
    engine::TypeRegistry::add<SoundEffectBasedOnProgress>();
    engine::TypeRegistry::add<ProgressProviderTrigger>();
    engine::TypeRegistry::add<ProgressSpeedTrigger>();
    engine::TypeRegistry::add<GuidePointProgressListener>();
    engine::TypeRegistry::add<FingerHintUI>();
    engine::TypeRegistry::add<HandGuideUI>();
    // Derives from GuidePoint, registered above, and describes only its own fields and operations.
    engine::TypeRegistry::add<LeftRightRunnerGuidePoint>();
    // The five TriggerEventOn types have no include named after them; they are declared in a
    // header with a different name, so search by class name rather than by file name.
    engine::TypeRegistry::add<TriggerEventOnTouch>();
    engine::TypeRegistry::add<TriggerEventOnHoldTouch>();
    engine::TypeRegistry::add<TriggerEventOnTouchAxisMoved>();
    engine::TypeRegistry::add<TriggerEventOnGuidePointTouch>();
    engine::TypeRegistry::add<TriggerEventOnGuidePointAutocompleted>();
    engine::TypeRegistry::add<TouchPlane>();
    engine::TypeRegistry::add<AnimationSpeedProgressProvider>();
    engine::TypeRegistry::add<AnimationStateProgressProvider>();
    engine::TypeRegistry::add<AnimatorBonePinRotationProgressProvider>();
    engine::TypeRegistry::add<AutocompletedGuidePointsProgressProvider>();
    engine::TypeRegistry::add<BoundingBoxProgressProvider>();
    engine::TypeRegistry::add<CollisionTriggerProgressProvider>();
    engine::TypeRegistry::add<LineRendererCollisionProgressProvider>();
    engine::TypeRegistry::add<AccumulatedMovementProgressProvider>();
    engine::TypeRegistry::add<CrossLineProgressProvider>();
    engine::TypeRegistry::add<DistanceProgressProvider>();
    // path and pathLength are not among its described fields, because awake derives them from
    // pathCreator at run time.
    engine::TypeRegistry::add<PathProgressProvider>();
    engine::TypeRegistry::add<VicinityProgressProvider>();
    engine::TypeRegistry::add<ActiveGameObjectConditionProgressProvider>();
    engine::TypeRegistry::add<AdditiveProgressProvider>();
    engine::TypeRegistry::add<CompositeProgressProviderChildrenSetter>();
    engine::TypeRegistry::add<ConditionProgressProvider>();
    engine::TypeRegistry::add<CustomValueProgressProvider>();
    engine::TypeRegistry::add<EnabledComponentConditionProgressProvider>();
    // This entry and the next differ in what they do with the same children: at 0.2 and 0.7 the
    // least is 0.2 and the or, with its conditions met, is 0.7. With no children they give 1 and
    // 0.
    engine::TypeRegistry::add<LeastProgressProvider>();
    engine::TypeRegistry::add<OrProgressProvider>();
    engine::TypeRegistry::add<ProgressProviderCondition>();
    // Not a provider itself but a Behaviour holding a handle to one, so it cannot be put where a
    // ProgressProvider handle is expected.
    engine::TypeRegistry::add<ProgressProviderContainer>();
    engine::TypeRegistry::add<ReverseProgressProvider>();
    engine::TypeRegistry::add<SetInputEnabled>();
    engine::TypeRegistry::add<SetMultiTouchEnabled>();
    engine::TypeRegistry::add<SetTouchPlaneMovementScale>();
    engine::TypeRegistry::add<SetTouchScaleForAllGuidePoints>();
    engine::TypeRegistry::add<TouchLine>();
    engine::TypeRegistry::add<TouchPlaneInitializeTouchDown>();
    engine::TypeRegistry::add<TouchTimestampMonitor>();
    engine::TypeRegistry::add<GuidePointProgressProviderBehavior>();
    engine::TypeRegistry::add<VicinityGuidePointProgressProviderBehavior>();
    engine::TypeRegistry::add<CrossLineGuidePointProgressProviderBehavior>();
    engine::TypeRegistry::add<CrossNormalGuidePointProgressProviderBehavior>();
    engine::TypeRegistry::add<AnimatorBonePinGuidePointProgressProviderBehavior>();
    engine::TypeRegistry::add<ButtonGuidePoint>();
    engine::TypeRegistry::add<ButtonGuidePointClickHandler>();
    engine::TypeRegistry::add<CancelOverlapingGuidePoints>();
    // This entry and the three after it also lack an include of their own name. The class names
    // must match their declarations letter for letter, SetAllowAutocomleteGuidePoint included.
    engine::TypeRegistry::add<CancelGuidePointTouch>();
    engine::TypeRegistry::add<SetGuidePointTouchPaused>();
    engine::TypeRegistry::add<SetAllowAutocomleteGuidePoint>();
    engine::TypeRegistry::add<EnableGuidePointOutline>();
    engine::TypeRegistry::add<GuidePointGradientCustomizer>();
    engine::TypeRegistry::add<ScaleGuidePointSprite>();
    // Last of the registrations; the statement that follows adds no type but sets the level type
    // on CutScene, after IKLevel has been registered above.
    engine::TypeRegistry::add<AutocompleteGuidePoint>();
    // Cut-scene chains live in the character-puzzle levels.
    CutScene::setChainLevelType(&engine::typeOf<IKLevel>());
}

}  // namespace game
