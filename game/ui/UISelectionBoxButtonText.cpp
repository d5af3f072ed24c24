/*
 * Answers for a label's localization by looking up the text and localize-text components on its
 * own object at each call, so nothing is cached here; where a component is missing, the getters
 * return an empty string, key 0 or a default entry and the setter does nothing.
 */
#include "game/ui/UISelectionBoxButtonText.h"

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"

std::string UISelectionBoxButtonText::getLocalizationFallbackString() {
    engine::Text* text = getComponent<engine::Text>();
    return text ? text->text : std::string();
}

int64_t UISelectionBoxButtonText::getLocalizedStringKeyId() {
    engine::LocalizedText* localized = getComponent<engine::LocalizedText>();
    return localized ? localized->stringReference().tableEntryReference : 0;
}

void UISelectionBoxButtonText::setLocalizedString(const std::string& tableName, int64_t keyId) {
    if (engine::LocalizedText* localized = getComponent<engine::LocalizedText>())
        localized->setStringReference(engine::LocalizedString(tableName, keyId));
}

engine::LocalizedString UISelectionBoxButtonText::getLocalizedString() {
    engine::LocalizedText* localized = getComponent<engine::LocalizedText>();
    return localized ? localized->stringReference() : engine::LocalizedString();
}

PP_TYPE_IMPL(UISelectionBoxButtonText)
