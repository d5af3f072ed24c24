// Speeds the game up while its held button is pressed: the press adds 1 to the engine's time scale,
// each later held frame adds the frame's scaled time, never past the cap (2.5, or 3.5 when superfast).
// Released, the speed holds for 1 s and eases back to 1 over 2 s (both in game time, so they pass faster
// while the game is fast). The first frame of each press disables the level's time-scale controllers
// (they stay disabled), starts the arrow icon's shake and plays the selection haptic. The button slides in
// from anchored x = 50 when enabled; disabled, the time scale is 1 at once.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}
class HeldButton;

class FastForwardButton : public engine::Behaviour {
    PP_TYPE(FastForwardButton, engine::Behaviour)
  public:
    static constexpr float kCap = 2.5f;
    static constexpr float kSuperfastCap = 3.5f;
    static constexpr float kHoldSeconds = 1;
    static constexpr float kEaseBackSeconds = 2;
    static constexpr float kSlideFromX = 50;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Handle<HeldButton> heldButton;
    engine::TweenHandle tween;
    engine::SequenceHandle timeScaleTween;
    bool wasPointerDown = false;
    bool wasUsed = false;
    engine::Handle<engine::Image> fastForwardIcon;
    engine::SequenceHandle fastForwardIconAnimationTween;
    engine::Vector2 originalAnchoredPosition;
    bool superfast = false;

    static void describe(engine::TypeBuilder<FastForwardButton>& t);

    // Slides out to anchored x = 50, then deactivates the button's object.
    void hide();

  protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    void addTimeScale(float amount);
    void killTweens();
    void disableAllTimeScaleControllers();
};
