/*
 * Describes the registry's template fields to the type system, pairing a text name with each
 * member. The registry's lookup through Instance() does not depend on this list.
 */
#include "game/core/PrefabRefs.h"

void PrefabRefs::describe(engine::TypeBuilder<PrefabRefs>& t) {
    // Each text name equals its member name, including the mixed endings "Ui" and "UI", so copy
    // the case exactly. A new template needs both a member and an entry here; emojis is the one
    // entry that holds a list.
    t.field("puppetBehavior", &PrefabRefs::puppetBehavior)
        .field("gameTransition", &PrefabRefs::gameTransition)
        .field("debugConsolePrefab", &PrefabRefs::debugConsolePrefab)
        .field("settingsUi", &PrefabRefs::settingsUi)
        .field("levelUi", &PrefabRefs::levelUi)
        .field("startLevelUi", &PrefabRefs::startLevelUi)
        .field("textTransitionUi", &PrefabRefs::textTransitionUi)
        .field("textChoiceSelectionUi", &PrefabRefs::textChoiceSelectionUi)
        .field("transitionWithMessage", &PrefabRefs::transitionWithMessage)
        .field("levelCompleteUi", &PrefabRefs::levelCompleteUi)
        .field("levelFailUi", &PrefabRefs::levelFailUi)
        .field("fadeThroughMessageUi", &PrefabRefs::fadeThroughMessageUi)
        .field("bonusLevelIntroUi", &PrefabRefs::bonusLevelIntroUi)
        .field("emojiSpeechBubble", &PrefabRefs::emojiSpeechBubble)
        .field("textSpeechBubble", &PrefabRefs::textSpeechBubble)
        .field("levelMessageText", &PrefabRefs::levelMessageText)
        .field("emojis", &PrefabRefs::emojis)
        .field("redAlertEffectUI", &PrefabRefs::redAlertEffectUI)
        .field("productionConsole", &PrefabRefs::productionConsole)
        .field("internetRequiredUi", &PrefabRefs::internetRequiredUi);
}

PP_TYPE_IMPL(PrefabRefs)
