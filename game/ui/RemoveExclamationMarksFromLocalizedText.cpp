/*
 * Strips every "!" from the label's string in place. awake runs the strip once for the text
 * already there and subscribes it to the localized text's update event, if the object has one.
 */
#include "game/ui/RemoveExclamationMarksFromLocalizedText.h"

#include <algorithm>
#include <string>

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"

void RemoveExclamationMarksFromLocalizedText::awake() {
    text = getComponent<engine::Text>();
    if (engine::LocalizedText* localized = getComponent<engine::LocalizedText>())
        localized->onUpdateString.addListener([this](std::string) { removeExclamationMarks(); }, this);
    removeExclamationMarks();
}

void RemoveExclamationMarksFromLocalizedText::removeExclamationMarks() {
    engine::Text* label = text.get();
    if (!label) return;
    std::string& s = label->text;
    // std::remove only moves the kept characters forward; erase cuts the leftover tail, so "Go!!"
    // becomes "Go".
    s.erase(std::remove(s.begin(), s.end(), '!'), s.end());
}

PP_TYPE_IMPL(RemoveExclamationMarksFromLocalizedText)
