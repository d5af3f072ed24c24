// A screen that shows a message with a subtitle for `duration` seconds and then hides and destroys itself
// with the standard fade-out. Its creator sets message, subtitle and duration before it starts; an empty
// string hides its text.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class Text;
}

class FadeThroughMessageUI : public UIManager {
    PP_TYPE(FadeThroughMessageUI, UIManager)
  public:
    std::string message;
    std::string subtitle;
    float duration = 0;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> subtitleText;

    static void describe(engine::TypeBuilder<FadeThroughMessageUI>& t);

  protected:
    void start() override;
};
