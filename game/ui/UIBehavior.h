// A UI element that rolls in from the bottom edge and back out, with out-back easing over 0.25 s. A new
// roll kills the running one.
#pragma once

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

class UIBehavior : public engine::Behaviour {
    PP_TYPE(UIBehavior, engine::Behaviour)
  public:
    static constexpr float kRollSeconds = 0.25f;
    static constexpr float kRollOutMargin = 100;

    // Its own rectangle, or none when its transform is not one.
    engine::Handle<engine::RectTransform> rt;
    engine::TweenHandle tween;

    // From below the bottom edge (at once there when forced) up to an anchored y of 0.
    void rollOutFromBottom(bool forceFromBottom);
    // Down to an anchored y of -(100 + its height).
    void undoRollOutFromBottom();
    void killTween();

  protected:
    void awake() override;
};
