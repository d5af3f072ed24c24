// What a press of the level HUD's continue button does; the HUD hands the button a behaviour each time it
// shows it. The plain behaviour reports the level as skipped, hides the button and marks the level; a
// button of the Skip kind first asks for a rewarded video and acts only once the reward is granted.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/task/task.h"

namespace engine {
class Button;
}

enum class ContinueButtonType : int32_t { Continue = 0, Skip = 1 };

PP_ENUM(ContinueButtonType, {ContinueButtonType::Continue, "Continue"}, {ContinueButtonType::Skip, "Skip"})

class ContinueButtonBehavior : public engine::Behaviour {
    PP_TYPE(ContinueButtonBehavior, engine::Behaviour)
  public:
    static inline const char* const kSkipPlacement = "Skip_Level";

    // `button` is the continue button's UI button.
    virtual void handleButtonShown(engine::Button*) {}
    // Continue acts at once; Skip asks for the "Skip_Level" rewarded video and acts when it is granted.
    virtual void handleButtonClicked(engine::Button* button, ContinueButtonType type);
    // Reports the skip, hides the button and marks the current level.
    virtual void handleButtonClicked(engine::Button* button);

    void handleRewardSkipLevel(engine::Button* button) { handleButtonClicked(button); }
    void hideAllGuidePointSprites() {}

  protected:
    // The base's work without the skip report: hide the button, mark the current level.
    void hideButtonAndMarkLevel(engine::Button* button);
};

class FinishLevelContinueButtonBehavior : public ContinueButtonBehavior {
    PP_TYPE(FinishLevelContinueButtonBehavior, ContinueButtonBehavior)
};

// Also moves past the level; the skip goes out once, with the completion, from the game manager.
class AdvanceLevelContinueButtonBehavior : public ContinueButtonBehavior {
    PP_TYPE(AdvanceLevelContinueButtonBehavior, ContinueButtonBehavior)
  public:
    using ContinueButtonBehavior::handleButtonClicked;
    void handleButtonClicked(engine::Button* button) override;
};

// The same as the base; cut scenes are advanced by the HUD's complete button.
class AdvanceCutSceneContinueButtonBehavior : public ContinueButtonBehavior {
    PP_TYPE(AdvanceCutSceneContinueButtonBehavior, ContinueButtonBehavior)
  public:
    using ContinueButtonBehavior::handleButtonClicked;
    void handleButtonClicked(engine::Button* button) override;

  private:
    engine::Task doAfterClick() { co_return; }
};
