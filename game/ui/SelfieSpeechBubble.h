// A chat message that, chosen as an answer, never continues the conversation by itself.
#pragma once

#include "game/ui/SpeechBubble.h"

class SelfieSpeechBubble : public SpeechBubble {
    PP_TYPE(SelfieSpeechBubble, SpeechBubble)
  public:
    void advanceSpeechBubble(std::function<void()>) override {}
};
