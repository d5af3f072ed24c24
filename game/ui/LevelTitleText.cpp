/*
 * Shows a title through the message label's fitting routine and records its cut scene tie.
 */
#include "game/ui/LevelTitleText.h"

#include "game/ui/LevelMessageText.h"

void LevelTitleText::setText(const std::string& message, bool tied) {
    tiedToCutScene = tied;
    LevelMessageText::showFitted(gameObject(), text.get(), container.get(), message);
}

PP_TYPE_IMPL(LevelTitleText)
