/*
 * Mirrors a MessageFeedback onto a UI text. The message is bound once, in start, so later edits to
 * it are not picked up, while visibility is polled in update.
 */
#include "game/ui/MessageFeedbackText.h"

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "game/ui/MessageFeedback.h"

void MessageFeedbackText::describe(engine::TypeBuilder<MessageFeedbackText>& t) {
    t.field("messageFeedback", &MessageFeedbackText::messageFeedback)
        .field("text", &MessageFeedbackText::text)
        .field("localizeStringEvent", &MessageFeedbackText::localizeStringEvent)
        .field("visible", &MessageFeedbackText::visible);
}

void MessageFeedbackText::start() {
    // The feedback must be assigned before start runs; update, in contrast, skips a missing one.
    MessageFeedback& feedback = *messageFeedback;
    setText(feedback.getLocalizedStringKeyId(), feedback.message);
}

void MessageFeedbackText::update() {
    MessageFeedback* feedback = messageFeedback.get();
    // Applies changes only: while both flags are still false nothing is touched, and the text
    // keeps its authored enabled state.
    if (feedback && feedback->visible != visible) setVisible(feedback->visible);
}

void MessageFeedbackText::setText(int64_t keyId, const std::string& fallback) {
    engine::LocalizedText* localized = localizeStringEvent.get();
    if (keyId == 0) {
        if (localized) localized->setEnabled(false);
        if (engine::Text* label = text.get()) label->text = fallback;
        return;
    }
    if (!localized) return;
    localized->setStringReference(engine::LocalizedString("Levels", keyId));
    localized->setEnabled(true);
}

void MessageFeedbackText::setVisible(bool b) {
    visible = b;
    if (engine::Text* label = text.get()) label->setEnabled(b);
}

PP_TYPE_IMPL(MessageFeedbackText)
