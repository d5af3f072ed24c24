// Small presentation effects on UI images and graphics, each one tween animation started when the
// component starts: an affirmation that pops in and out and removes its object, bobbing, pointing,
// rotation jitter, stretching, a colour pulse, a roll-in from below, a fade, and the recolouring of a
// blue zone's particles. The tweens target the transform or graphic, so removing the component alone
// leaves a looping effect running.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

// Pops the image in (scale x 0 to 1, alpha 0 to 1, over fadeDuration), and showDuration seconds of
// unscaled time after the pop-in began pops it out the same way; then destroys its own object.
class AffirmationEffect : public engine::Behaviour {
    PP_TYPE(AffirmationEffect, engine::Behaviour)
  public:
    engine::Handle<engine::Graphic> affirmationImage;
    float showDuration = 1;
    float fadeDuration = 0.5f;

    static void describe(engine::TypeBuilder<AffirmationEffect>& t) {
        t.field("affirmationImage", &AffirmationEffect::affirmationImage)
            .field("showDuration", &AffirmationEffect::showDuration)
            .field("fadeDuration", &AffirmationEffect::fadeDuration);
    }

    void ShowAffirmation();

  protected:
    void start() override { ShowAffirmation(); }
};

// Moves its transform up and down by a random 2 to 5 units without end; the component itself goes 1 s
// after it starts.
class BobUpDownImageAnimationEffect : public engine::Behaviour {
    PP_TYPE(BobUpDownImageAnimationEffect, engine::Behaviour)
  protected:
    void start() override;
};

// Moves the anchored position by pointingDirection in 0.5 s and back in 1 s, without end.
class PointArrowUIAnimatonEffect : public engine::Behaviour {
    PP_TYPE(PointArrowUIAnimatonEffect, engine::Behaviour)
  public:
    engine::Vector2 pointingDirection;

    static void describe(engine::TypeBuilder<PointArrowUIAnimatonEffect>& t) {
        t.field("pointingDirection", &PointArrowUIAnimatonEffect::pointingDirection);
    }

  protected:
    void start() override;
};

// After `delay`, turns about z to five random angles within 7 * intensity degrees either way and back to
// 0; repeats after each further delay when continuous, otherwise removes itself 1 s after the jitter.
class ShakeImageAnimationEffect : public engine::Behaviour {
    PP_TYPE(ShakeImageAnimationEffect, engine::Behaviour)
  public:
    float delay = 0;
    bool continuous = false;
    float intensity = 1;

    static void describe(engine::TypeBuilder<ShakeImageAnimationEffect>& t) {
        t.field("delay", &ShakeImageAnimationEffect::delay)
            .field("continuous", &ShakeImageAnimationEffect::continuous)
            .field("intensity", &ShakeImageAnimationEffect::intensity);
    }

  protected:
    void start() override { startTask(jitter()); }

  private:
    engine::Task jitter();
};

// Scales to stretchedScale in 1 s and back to the starting scale in 1 s, without end.
class StretchScaleAnimationEffect : public engine::Behaviour {
    PP_TYPE(StretchScaleAnimationEffect, engine::Behaviour)
  public:
    engine::Vector3 stretchedScale;

    static void describe(engine::TypeBuilder<StretchScaleAnimationEffect>& t) {
        t.field("stretchedScale", &StretchScaleAnimationEffect::stretchedScale);
    }

  protected:
    void start() override;
};

// 0.6 s after it starts, pulses the image's colour from fromColor to toColor in `duration` and back in
// half of it, without end; disabling the component stops the pulse.
class OscilateImageColor : public engine::Behaviour {
    PP_TYPE(OscilateImageColor, engine::Behaviour)
  public:
    engine::Color fromColor;
    engine::Color toColor;
    float duration = 0;
    engine::Handle<engine::Image> image;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<OscilateImageColor>& t) {
        t.field("fromColor", &OscilateImageColor::fromColor)
            .field("toColor", &OscilateImageColor::toColor)
            .field("duration", &OscilateImageColor::duration)
            .field("image", &OscilateImageColor::image);
    }

  protected:
    void start() override { startTask(pulse()); }
    void onDisable() override { tween.kill(); }

  private:
    engine::Task pulse();
};

// Starts yOffset below (or above) its place and moves back there after `delay`, in `duration`, once.
class RollInFromBottom : public engine::Behaviour {
    PP_TYPE(RollInFromBottom, engine::Behaviour)
  public:
    float yOffset = 0;
    float delay = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::OutSine;

    static void describe(engine::TypeBuilder<RollInFromBottom>& t) {
        t.field("yOffset", &RollInFromBottom::yOffset)
            .field("delay", &RollInFromBottom::delay)
            .field("duration", &RollInFromBottom::duration)
            .field("ease", &RollInFromBottom::ease);
    }

  protected:
    void start() override;
};

// Fades the graphic's alpha to fadeValue in `duration`, once.
class FadeUI : public engine::Behaviour {
    PP_TYPE(FadeUI, engine::Behaviour)
  public:
    engine::Handle<engine::Graphic> graphic;
    float fadeValue = 0;
    float duration = 0;

    static void describe(engine::TypeBuilder<FadeUI>& t) {
        t.field("graphic", &FadeUI::graphic)
            .field("fadeValue", &FadeUI::fadeValue)
            .field("duration", &FadeUI::duration);
    }

  protected:
    void start() override;
};

enum class ArrowGreenZoneColor { Green = 0, Blue = 1 };
PP_ENUM(ArrowGreenZoneColor, {ArrowGreenZoneColor::Green, "Green"}, {ArrowGreenZoneColor::Blue, "Blue"})

// A zone marked by arrows; a blue zone gives its particles blueZoneColor over their lifetime.
class ArrowGreenZone : public engine::Behaviour {
    PP_TYPE(ArrowGreenZone, engine::Behaviour)
  public:
    using ZoneColor = ArrowGreenZoneColor;

    ZoneColor color = ZoneColor::Green;
    engine::Gradient blueZoneColor;

    static void describe(engine::TypeBuilder<ArrowGreenZone>& t) {
        t.field("color", &ArrowGreenZone::color).field("blueZoneColor", &ArrowGreenZone::blueZoneColor);
    }

  protected:
    void start() override;
};
