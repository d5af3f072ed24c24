/*
 * Tracks which localization entry the text on this object last resolved to, by listening to its
 * string updates; it plays no sound itself.
 */
#include "game/ui/VoiceOverLocalizedText.h"

#include <exception>

#include "engine/localization/localized_text.h"
#include "engine/log/log.h"

void VoiceOverLocalizedText::awake() {
    localizeStringEvent = getComponent<engine::LocalizedText>();
    if (engine::LocalizedText* localized = localizeStringEvent.get())
        localized->onUpdateString.addListener([this](std::string) { onUpdateString(); }, this);
    // Records once by hand, to cover a string resolved before the listener was added.
    onUpdateString();
}

void VoiceOverLocalizedText::onUpdateString() {
    try {
        engine::LocalizedText& localized = *localizeStringEvent;
        // References of 0 or below leave the last key untouched.
        if (localized.stringReference().tableEntryReference <= 0) return;
        const std::string& key = localized.resolvedEntryKey();
        if (!key.empty() && key != lastPlayedKey) lastPlayedKey = key;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error reading the voice-over key: ") + e.what(), this);
    }
}

PP_TYPE_IMPL(VoiceOverLocalizedText)
