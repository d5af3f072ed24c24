// A countdown on a button. Its image is darkened by the tint 0xDBDBDB, and a copy of the image in its own
// colour ("Corvatt", the first child, drawn behind the label) fills from left to right over `duration`
// (3 s, or minimumDelay when longer); then the button presses itself, or presses its no-thanks partner
// when one is set (the partner is hidden while counting). The fill pauses while an ad is on screen and,
// once the ad is gone, runs from where it stopped over the full duration again. Offline at the end, or
// with the target or the button not interactable, nothing is pressed and the no-thanks button is shown.
// An object without an image gets no countdown.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class CorvattButton : public engine::Behaviour {
    PP_TYPE(CorvattButton, engine::Behaviour)
  public:
    static constexpr const char* kTint = "0xDBDBDB";
    static constexpr const char* kFillName = "Corvatt";
    static constexpr float kShortestDuration = 3;

    engine::Handle<engine::Button> button;
    engine::Handle<engine::Button> noThanksButton;
    engine::Handle<engine::Button> targetButton;
    float minimumDelay = 0;
    float delayBeforeTimer = 0;
    bool adCurrentlyShown = false;
    bool timerEnabled = false;
    engine::SequenceHandle tween;
    engine::Handle<engine::Image> cloneImage;
    float duration = kShortestDuration;

    static void describe(engine::TypeBuilder<CorvattButton>& t);

    void startTimer();
    void startTween();
    void killTween();
    void setAdCurrentlyShown(bool shown);
    bool isOffline() const;
    void click(engine::Button* target);
    // Waiting to start or filling (not while paused for an ad, not once done).
    bool isCounting() const;

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    engine::Task doStartTimerAfter(float seconds);
    bool waiting_ = false;
    engine::Color fillColor_ = engine::Color::white();
};
