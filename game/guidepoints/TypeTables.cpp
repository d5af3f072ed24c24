// The type information of this module's types whose headers have no source file of their own.
#include "game/guidepoints/ActiveGameObjectConditionProgressProvider.h"
#include "game/guidepoints/AndProgressTrigger.h"
#include "game/guidepoints/AnimationSpeedProgressProvider.h"
#include "game/guidepoints/AutocompleteGuidePoint.h"
#include "game/guidepoints/AutocompletedGuidePointsProgressProvider.h"
#include "game/guidepoints/BoundingBoxProgressProvider.h"
#include "game/guidepoints/CollisionTriggerProgressProvider.h"
#include "game/guidepoints/CompositeProgressProviderChildrenSetter.h"
#include "game/guidepoints/ConditionProgressProvider.h"
#include "game/guidepoints/CustomValueProgressProvider.h"
#include "game/guidepoints/EnabledComponentConditionProgressProvider.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"
#include "game/guidepoints/GuidePointGradientCustomizer.h"
#include "game/guidepoints/GuidePointTouchSwitches.h"
#include "game/guidepoints/LineRendererCollisionProgressProvider.h"
#include "game/guidepoints/OrProgressTrigger.h"
#include "game/guidepoints/ProgressCondition.h"
#include "game/guidepoints/ProgressProviderCondition.h"
#include "game/guidepoints/ProgressProviderContainer.h"
#include "game/guidepoints/ReverseProgressProvider.h"
#include "game/guidepoints/ScaleGuidePointSprite.h"
#include "game/guidepoints/SetTouchPlaneMovementScale.h"
#include "game/guidepoints/TouchPlaneInitializeTouchDown.h"

// Each line here is the counterpart of the PP_TYPE line inside the class it names, as
// TouchPlaneInitializeTouchDown shows, so the class's header has to be included above. A type with
// its own source file carries this line there instead, the way VicinityProgressProvider.cpp ends
// with one; when a type listed here gains a source file, move its line rather than copy it.
// Headers and lines do not pair one to one: CancelGuidePointTouch, SetGuidePointTouchPaused,
// SetAllowAutocomleteGuidePoint and EnableGuidePointOutline have no header of their own name
// above, and GuidePointTouchSwitches.h has no line of its name, so an include without a matching
// line may still be needed.
PP_TYPE_IMPL(ProgressCondition)
PP_TYPE_IMPL(CancelGuidePointTouch)
PP_TYPE_IMPL(SetGuidePointTouchPaused)
PP_TYPE_IMPL(SetAllowAutocomleteGuidePoint)
PP_TYPE_IMPL(EnableGuidePointOutline)
PP_TYPE_IMPL(CollisionTriggerProgressProvider)
PP_TYPE_IMPL(ActiveGameObjectConditionProgressProvider)
PP_TYPE_IMPL(OrProgressTrigger)
PP_TYPE_IMPL(AutocompletedGuidePointsProgressProvider)
PP_TYPE_IMPL(ReverseProgressProvider)
PP_TYPE_IMPL(ProgressProviderCondition)
PP_TYPE_IMPL(LineRendererCollisionProgressProvider)
PP_TYPE_IMPL(AndProgressTrigger)
PP_TYPE_IMPL(CustomValueProgressProvider)
PP_TYPE_IMPL(ConditionProgressProvider)
PP_TYPE_IMPL(CompositeProgressProviderChildrenSetter)
PP_TYPE_IMPL(BoundingBoxProgressProvider)
PP_TYPE_IMPL(AnimationSpeedProgressProvider)
PP_TYPE_IMPL(EnabledComponentConditionProgressProvider)
PP_TYPE_IMPL(TouchPlaneInitializeTouchDown)
PP_TYPE_IMPL(ProgressProviderContainer)
PP_TYPE_IMPL(EnabledObjectProgressCondition)
PP_TYPE_IMPL(SetTouchPlaneMovementScale)
PP_TYPE_IMPL(GuidePointGradientCustomizer)
PP_TYPE_IMPL(ScaleGuidePointSprite)
PP_TYPE_IMPL(AutocompleteGuidePoint)
