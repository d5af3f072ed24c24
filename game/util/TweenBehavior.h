// Base of the designer-configured one-shot animations: each subclass builds its own tween in getTween(),
// usually taking its end value from the transform of the object that carries it (the "marker"), so a
// designer places that object where the target is to go. The tween built on enable or start is not kept;
// it plays as new tweens do. Settings are applied in a fixed order per subclass, since the tween library
// gives different results for other orders.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class TweenBehavior : public engine::Behaviour {
    PP_TYPE(TweenBehavior, engine::Behaviour)
  public:
    bool runOnEnable = false;
    bool runOnStart = false;

    static void describe(engine::TypeBuilder<TweenBehavior>& t) {
        t.field("runOnEnable", &TweenBehavior::runOnEnable).field("runOnStart", &TweenBehavior::runOnStart);
    }

    // A new tween on each call; the base has none.
    virtual engine::TweenHandle getTween() { return {}; }

  protected:
    void onEnable() override {
        if (runOnEnable) getTween();
    }
    void start() override {
        if (runOnStart) getTween();
    }
};

// No tween of its own: inside a TweenSequence it stands for a pause of `duration` seconds.
class TweenDelay : public TweenBehavior {
    PP_TYPE(TweenDelay, TweenBehavior)
  public:
    float duration = 0;

    static void describe(engine::TypeBuilder<TweenDelay>& t) { t.field("duration", &TweenDelay::duration); }
};
