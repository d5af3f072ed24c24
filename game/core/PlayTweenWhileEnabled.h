// Plays one tween while the component is enabled (and, when set to, while the touch moves) and pauses it
// otherwise. The tween is given by code.
#pragma once

#include "engine/tween/tween.h"
#include "game/core/DoWhileEnabled.h"

class PlayTweenWhileEnabled : public DoWhileEnabled {
    PP_TYPE(PlayTweenWhileEnabled, DoWhileEnabled)
  public:
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<PlayTweenWhileEnabled>&) {}

  protected:
    void start() override {
        tween.pause();
        DoWhileEnabled::start();
    }
    void onDestroy() override {
        DoWhileEnabled::onDestroy();
        tween.pause();
    }
    void setPaused(bool b) override {
        if (b)
            tween.pause();
        else
            tween.play();
    }
};
