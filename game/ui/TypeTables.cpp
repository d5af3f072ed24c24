// The type information of this module's types whose headers have no source file of their own.
#include "game/ui/ContinueButtonStyling.h"
#include "game/ui/EmergencyAlertUI.h"
#include "game/ui/ExclamationMarkSprite.h"
#include "game/ui/LevelDefinitionTitle.h"
#include "game/ui/LevelThumbnail.h"
#include "game/ui/LocalizedStringComponent.h"
#include "game/ui/MessageFeedback.h"
#include "game/ui/MoveInMenuUI.h"
#include "game/ui/PremiumStoryGift.h"
#include "game/ui/SelfieSpeechBubble.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/StopInputManagerTouch.h"
#include "game/ui/StoryBookUI.h"
#include "game/ui/StoryCompleteLevelUI.h"
#include "game/ui/TextChoiceSelectionUI.h"
#include "game/ui/TextTransitionUI.h"
#include "game/ui/UIComplete.h"
#include "game/ui/Validatable.h"

// A type declared with PP_TYPE in a header gets its PP_TYPE_IMPL in one source file, and this list
// serves the headers included above. When adding a type here, include its header too, since the
// macro needs the declaration. A type that gains its own source file should have its entry moved
// there, not copied. The list stands at global scope, so a namespaced type is written with its
// qualifier, as in MoveIn::MoveInMenuUI.
PP_TYPE_IMPL(MessageFeedback)
PP_TYPE_IMPL(UIComplete)
PP_TYPE_IMPL(TextChoiceSelectionUI)
PP_TYPE_IMPL(SelfieSpeechBubble)
PP_TYPE_IMPL(LevelThumbnail)
PP_TYPE_IMPL(Validatable)
PP_TYPE_IMPL(TextTransitionUI)
PP_TYPE_IMPL(StoryBookUI)
PP_TYPE_IMPL(LevelDefinitionTitle)
PP_TYPE_IMPL(ExclamationMarkSprite)
PP_TYPE_IMPL(PremiumStoryGift)
PP_TYPE_IMPL(StoryCompleteLevelUI)
PP_TYPE_IMPL(LocalizedStringComponent)
PP_TYPE_IMPL(StopInputManagerTouch)
PP_TYPE_IMPL(EmergencyAlertUI)
PP_TYPE_IMPL(SettingsDialogUI)
PP_TYPE_IMPL(ContinueButtonStyling)
PP_TYPE_IMPL(MoveIn::MoveInMenuUI)
