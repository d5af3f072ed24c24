// The balance family's level-complete screen: its little scale fills with coin slabs when it starts, and
// the first continue (while input is enabled) slides the button 500 units down over 0.5 s and goes on to
// the next level through the loading screen. It advances only once.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/LevelCompleteUI.h"

namespace engine {
class Button;
}

namespace BalanceScale {

class CompletionScalePanel;

class BalanceScaleLevelCompleteUI : public LevelCompleteUI {
    PP_TYPE_NAMED(BalanceScaleLevelCompleteUI, LevelCompleteUI, "BalanceScale.BalanceScaleLevelCompleteUI")
  public:
    static constexpr float kContinueSlide = -500;
    static constexpr float kContinueSlideSeconds = 0.5f;

    engine::Handle<engine::Button> continueButton;
    engine::Handle<CompletionScalePanel> completionScalePanel;

    static void describe(engine::TypeBuilder<BalanceScaleLevelCompleteUI>& t);

    void handleContinueButtonClick();

  protected:
    void start() override;

  private:
    engine::Task doAdvance(float delay);
};

}  // namespace BalanceScale
