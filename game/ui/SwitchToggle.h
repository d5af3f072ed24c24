// The animated on/off switch of an option: a background and a knob over a platform toggle on the same
// object. On, the knob sits at the mirror of handlePosition (its anchored position when off) and both take
// their active colours; off, the knob sits at handlePosition with the colours the images had when the
// switch was created. A click on the toggle flips it and OnSwitch moves the knob; setValue sets the state
// without telling the toggle's listeners.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

class SwitchToggle : public engine::Behaviour {
    PP_TYPE(SwitchToggle, engine::Behaviour)
  public:
    static constexpr float kAnimationSeconds = 0.2f;

    engine::Handle<engine::RectTransform> uiHandleRectTransform;  // the knob
    engine::Color backgroundActiveColor{0.3f, 0.75f, 0.4f, 1};
    engine::Color handleActiveColor{1, 1, 1, 1};
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Image> handleImage;
    engine::Color backgroundDefaultColor{1, 1, 1, 1};
    engine::Color handleDefaultColor{1, 1, 1, 1};
    engine::Handle<engine::Toggle> toggle;
    engine::Vector2 handlePosition{0, 0};
    bool allowAnimating = true;

    static void describe(engine::TypeBuilder<SwitchToggle>& t);

    // Sets the toggle without notifying its listeners and moves the knob (animated when asked and allowed).
    void setValue(bool on, bool animate);
    // Moves the knob and the colours to the toggle's current state, without animation.
    void refreshSwitchValue();
    // The toggle's listener: moves the knob to `on`, animated when allowed.
    void OnSwitch(bool on);
    bool isOn() const;

  protected:
    void awake() override;

  private:
    void show(bool on, bool animate);
    bool created_ = false;
};
