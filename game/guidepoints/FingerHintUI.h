// The hint offer of the character-puzzle HUD: 8 s after the component starts the hint button appears,
// fading in over 0.5 s, when a guide-point handle is open then (the HUD also serves levels without any).
// Pressing it hides the button and starts following the first enabled guide-point handle among the HUD's
// descendants: when the handle gives a hint target the finger image travels from the handle to it over 1 s; a
// handle that is gone, disabled, completed or without a target is dropped, the finger hidden and the search
// repeated a second later. The handles give no target of their own, so with them the finger stays hidden and
// the search repeats every second.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class GuidePointSprite;

class FingerHintUI : public engine::Behaviour {
    PP_TYPE(FingerHintUI, engine::Behaviour)
  public:
    static constexpr float kOfferDelaySeconds = 8;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFingerMoveSeconds = 1;
    static constexpr float kSearchAgainSeconds = 1;
    static constexpr int kSearchDepth = 5;

    engine::Handle<engine::Button> fingerHintButton;
    engine::Handle<engine::Image> fingerImage;
    engine::Handle<GuidePointSprite> followedGuidePointSprite;
    bool moving = false;

    static void describe(engine::TypeBuilder<FingerHintUI>& t);

    // Bound to the hint button.
    void showHint();
    bool isFingerHintApplicableToCurrentLevel() const { return true; }

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    engine::Task doOffer();
    engine::Task doFindNext(float delay);
    engine::Task doMoveFinger(engine::Vector3 from, engine::Vector3 to);
    void setFingerShown(bool shown);
    // The first enabled handle among the HUD's active descendants.
    GuidePointSprite* findOpenHandle();

    engine::Connection clickConnection_;
};
