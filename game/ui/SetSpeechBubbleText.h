// Gives a text bubble a new text (and localized entry) each time it is enabled or asked to; the bubble
// shows it the next time it comes up.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "game/ui/LocalizedStringComponent.h"

class TextSpeechBubble;

class SetSpeechBubbleText : public LocalizedStringComponent {
    PP_TYPE(SetSpeechBubbleText, LocalizedStringComponent)
  public:
    engine::Handle<TextSpeechBubble> bubble;
    std::string text;
    bool refreshExistingBubble = false;

    static void describe(engine::TypeBuilder<SetSpeechBubbleText>& t);

    std::string getLocalizationFallbackString() override { return text; }
    void setText(const std::string& t);
    void assignTextToBubble();

  protected:
    void onEnable() override;
};
