// Looping effects on buttons: a sideways shake of an image (started and stopped by the screen) and a shine
// image that sweeps across the button at a steady period.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// Shakes targetImage sideways without end (0.5 s cycles, 5 units on x) from when it starts.
class ShakeButton : public engine::Behaviour {
    PP_TYPE(ShakeButton, engine::Behaviour)
  public:
    engine::Handle<engine::Image> targetImage;
    engine::TweenHandle shakeTween;

    static void describe(engine::TypeBuilder<ShakeButton>& t) {
        t.field("targetImage", &ShakeButton::targetImage);
    }

    // Starts the shake unless it is playing already.
    void StartShake();
    // Ends the shake and puts the image back where StartShake found it.
    void StopShake();

  protected:
    void start() override { StartShake(); }

  private:
    engine::Vector2 restPosition_;
};

// Moves the shine to targetAnchorPosition in `duration`, holds it there for `delay`, jumps it back and
// repeats, after a first random wait of up to `delay`.
class ShineButton : public engine::Behaviour {
    PP_TYPE(ShineButton, engine::Behaviour)
  public:
    engine::Vector2 targetAnchorPosition;
    engine::Vector2 originalAnchorPosition;
    float delay = 2;
    float duration = 0.5f;
    engine::Handle<engine::RectTransform> shine;

    static void describe(engine::TypeBuilder<ShineButton>& t) {
        t.field("targetAnchorPosition", &ShineButton::targetAnchorPosition)
            .field("delay", &ShineButton::delay)
            .field("duration", &ShineButton::duration)
            .field("shine", &ShineButton::shine);
    }

  protected:
    void start() override;

  private:
    engine::Task sweep();
};
