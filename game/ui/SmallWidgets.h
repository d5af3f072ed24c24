// Small self-contained pieces of screens and levels: a health bar kept over a world object, a button label
// that dims with its button, a seconds countdown, a row of progress circles with an unlock button, a
// decorative fortune wheel that spins once and advances the level, an animation-blend slider, and screens
// whose content lives entirely in their templates.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/slider.h"
#include "game/ui/UIManager.h"
#include "game/util/Generator.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ProgressProvider;
class ProgressionCircle;

// A fill image whose anchored position follows (followedTransform's position + offset) as the main camera
// sees it, placed when it starts and at the end of every frame.
class HealthBar : public engine::Behaviour {
    PP_TYPE(HealthBar, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Transform> followedTransform;
    engine::Vector3 offset;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> canvasRectTransform;

    static void describe(engine::TypeBuilder<HealthBar>& t);

    // The fill amount of `image`; a negative value is taken as 0.
    float health() const;
    void setHealth(float value);
    // Places the bar at the end of this frame.
    void updatePosition();
    void updatePositionNow();

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Task followEveryFrameEnd();
    engine::Task placeAtFrameEnd();
};

// Keeps a label's alpha at its original value while its button is interactable and at half when not.
class ButtonText : public engine::Behaviour {
    PP_TYPE(ButtonText, engine::Behaviour)
  public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> text;
    bool interactable = true;
    engine::Color originalColor;

    static void describe(engine::TypeBuilder<ButtonText>& t);

    void setInteractable(bool b);

  protected:
    void start() override;
    void update() override;
};

// Shows the whole seconds left, one a second, and hides its object when none are left.
class TimeCountDownPanel : public engine::Behaviour {
    PP_TYPE(TimeCountDownPanel, engine::Behaviour)
  public:
    float time = 0;
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<TimeCountDownPanel>& t);

  protected:
    void start() override;

  private:
    engine::Task countDown();
};

// As progress goes from 1 to 0 the circles turn green from the first; the unlock button shows when all
// are green.
class ProgressCirclesUI : public UIManager {
    PP_TYPE(ProgressCirclesUI, UIManager)
  public:
    static constexpr int kSearchDepth = 5;

    engine::Handle<ProgressProvider> progressProvider;
    engine::Handle<engine::Button> unlockButton;
    std::vector<engine::Handle<ProgressionCircle>> circles;
    int lastNumberOfGreenCircles = 0;

    static void describe(engine::TypeBuilder<ProgressCirclesUI>& t);

    // Green circles for a progress: (1 - progress) x circles, rounded half to even.
    static int greenCircles(float progress, int circleCount);
    void refresh();

  protected:
    void start() override;
    void update() override;
};

// A decorative wheel: spins +1000 degrees once, then advances the level and leaves. No prize is drawn.
class FortuneWheelUI : public UIManager {
    PP_TYPE(FortuneWheelUI, UIManager)
  public:
    static constexpr float kPauseSeconds = 0.25f;
    static constexpr float kSpinSeconds = 2;
    static constexpr float kSpinDegrees = 1000;

    engine::Handle<engine::RectTransform> wheelCircle;

    static void describe(engine::TypeBuilder<FortuneWheelUI>& t);

    void handleAdvanceLevelClick() override;

  protected:
    void start() override;

  private:
    engine::Task spin();
};

// A grid layout placeholder: generating and clearing do nothing.
class UIGridGenerator : public Generator {
    PP_TYPE(UIGridGenerator, Generator)
  public:
    void generate() override {}
    void clearGenerated() override {}
};

// A slider that also tells listeners when a pointer goes down and up on it.
class AnimationSlider : public engine::Slider {
    PP_TYPE(AnimationSlider, engine::Slider)
  public:
    engine::PersistentEvent<> onPointerDownEvent;
    engine::PersistentEvent<> onPointerUpEvent;

    static void describe(engine::TypeBuilder<AnimationSlider>& t);

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
};

class AnimationBlendSliderUI : public UIManager {
    PP_TYPE(AnimationBlendSliderUI, UIManager)
  public:
    engine::Handle<AnimationSlider> slider;

    static void describe(engine::TypeBuilder<AnimationBlendSliderUI>& t);

    void handleValueChanged(float value) { (void)value; }
};

// The bonus level's intro: its buttons are bound in the template.
class SpecialLevelIntroUI : public UIManager {
    PP_TYPE(SpecialLevelIntroUI, UIManager)
  public:
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Button> noThanksButton;
    engine::Handle<engine::Text> title;

    static void describe(engine::TypeBuilder<SpecialLevelIntroUI>& t);
};
