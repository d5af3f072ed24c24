// The level HUD's continue button (on the button's object). It slides in from its resting position at the
// side of the screen to just past its label's width, and hands every press to the behaviour the HUD set.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/ContinueButtonBehavior.h"

namespace engine {
class TextGraphic;
}

class ContinueButton : public engine::Behaviour {
    PP_TYPE(ContinueButton, engine::Behaviour)
  public:
    engine::Handle<engine::TextGraphic> text;
    // The running slide; replaced (killed, not completed) by the next one.
    engine::TweenHandle rolloutTween;
    // Extra slide distance beyond the label's width.
    float offsetX = 0;
    ContinueButtonType buttonType = ContinueButtonType::Continue;
    engine::Handle<ContinueButtonBehavior> continueButtonBehavior;
    // The resting anchored position, off to the side; taken when the button is created.
    engine::Vector2 originalAnchoredPosition;

    static void describe(engine::TypeBuilder<ContinueButton>& t);

    // Back to the resting position, then slide in again.
    virtual void rollout();
    // Takes the current anchored position as the resting one.
    void reset();
    // The press handler bound to the button's click; nothing without a behaviour.
    void handleContinueButtonClicked();
    // A label change: slide in again (the text itself is not used).
    void onUpdate(const std::string&) { startRollout(); }
    void makeGreen() {}

  protected:
    void awake() override;
    void start() override;
    void onDisable() override;

  private:
    void startRollout();
    engine::Task doRollout();

    engine::TaskHandle rolloutTask_;
};
