/*
 * Pushes a text and its localized entry into a target bubble when enabled, through setText or
 * through the assignTextToBubble operation. Without a bubble the text is just kept, and a later
 * assignment delivers it.
 */
#include "game/ui/SetSpeechBubbleText.h"

#include "game/ui/TextSpeechBubble.h"

void SetSpeechBubbleText::describe(engine::TypeBuilder<SetSpeechBubbleText>& t) {
    t.field("bubble", &SetSpeechBubbleText::bubble)
        .field("text", &SetSpeechBubbleText::text)
        .field("refreshExistingBubble", &SetSpeechBubbleText::refreshExistingBubble)
        .operation("setText", &SetSpeechBubbleText::setText)
        .operation("assignTextToBubble", &SetSpeechBubbleText::assignTextToBubble);
}

void SetSpeechBubbleText::onEnable() {
    LocalizedStringComponent::onEnable();
    assignTextToBubble();
}

void SetSpeechBubbleText::setText(const std::string& t) {
    text = t;
    assignTextToBubble();
}

void SetSpeechBubbleText::assignTextToBubble() {
    TextSpeechBubble* target = bubble.get();
    if (!target) return;
    target->localizedString = localizedString;
    target->message = text;
    // Comes last, so the refresh works with the new entry and message.
    if (refreshExistingBubble) target->refreshExistingBubble();
}

PP_TYPE_IMPL(SetSpeechBubbleText)
