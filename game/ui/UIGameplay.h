// The screen over a level while it is played: the level number, a row of buttons and a pop-up message
// that springs up, stays a second and fades. It fades its graphics in over 0.5 s when it starts (instead of
// the base's fade when it is created) and does not stamp a start time. Touches count as gameplay touches
// while it, or a screen derived from it, is the game's current screen.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/ui/UIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIGameplay : public UIManager, public GameplayScreen {
    PP_TYPE(UIGameplay, UIManager)
  public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kMessageGrowSeconds = 0.75f;
    static constexpr float kMessageHoldSeconds = 1.f;
    static constexpr float kMessageFadeSeconds = 0.25f;

    engine::Handle<engine::Text> textMessage;
    engine::Handle<engine::Text> levelIndexText;
    std::vector<engine::Handle<engine::Button>> buttons;

    static void describe(engine::TypeBuilder<UIGameplay>& t);

    // Shows `text` in upper case on the message label: it grows from nothing to full size (elastic), stays
    // a second, then fades out. A new message replaces the one still showing.
    void showTextMessage(const std::string& text);

  protected:
    void awake() override;
    void start() override;

  private:
    engine::SequenceHandle message_;
};
