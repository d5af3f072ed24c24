// An exit button that, a while after it is shown, points a hand at itself and starts to wiggle: the nudge
// for a player who has not found the way out.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}  // namespace engine

class ExitButton : public engine::Behaviour {
    PP_TYPE(ExitButton, engine::Behaviour)
  public:
    static constexpr float kHandDelaySeconds = 3.0f;
    // The hand's tap: a nudge up and to the left, back, the same again, then a rest.
    static constexpr float kNudge = 10.0f;
    static constexpr float kNudgeSeconds = 0.1f;
    static constexpr float kReturnSeconds = 0.15f;
    static constexpr float kRestSeconds = 1.0f;

    engine::Handle<engine::RectTransform> hand;  // the pointing hand

    static void describe(engine::TypeBuilder<ExitButton>& t);

    // After kHandDelaySeconds shows the hand beside the button, wiggles the button and taps the hand
    // for as long as the button lives.
    void showHand();

  protected:
    void onDestroy() override { handTween_.kill(); }

  private:
    engine::Task doShowHand();
    engine::TweenHandle handTween_;
};
