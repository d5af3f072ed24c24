// The title card in front of a story level: a background, a title and a continue button. The continue
// button hides the card once (with a light haptic); later taps do nothing.
#pragma once

#include <string>

#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class StoryBeginLevelUI : public UIManager {
    PP_TYPE(StoryBeginLevelUI, UIManager)
  public:
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Text> titleText;

    static void describe(engine::TypeBuilder<StoryBeginLevelUI>& t);

    // The localized title when it is set, else `title`.
    void setTitle(const engine::LocalizedString& localizedTitle, const std::string& title);
    // Shown in upper case.
    void setContinueButtonText(const std::string& text);
    void setBackgroundColor(engine::Color color);
    // The continue button's listener: acts only while input is enabled.
    void handleClick();

  protected:
    void start() override;
};
