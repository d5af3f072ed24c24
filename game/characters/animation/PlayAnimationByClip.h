// Plays one clip on an animator when it starts: at once, or cross-faded over fadeDuration seconds from the
// state the animator's base layer plays now. The fade is a tween targeted at the animator (so stopping the
// animator's tweens stops it) and is recorded, step by step, in an AnimatorTransitionTracker that this
// component adds to the animator's object for the length of the fade. With `loop` the clip starts over
// each time it ends. Disabling the component kills its fade.
#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

class AnimatorTransitionTracker;

class PlayAnimationByClip : public engine::Behaviour {
    PP_TYPE(PlayAnimationByClip, engine::Behaviour)
  public:
    // Every clip plays as the base layer's state of the clip's name.
    static constexpr const char* kBaseLayerPrefix = "Base Layer.";

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AnimationClip> clip;
    float fadeDuration = 0.5f;
    bool fadeFromPrevious = false;
    float normalizedTimeOffset = 0;
    bool loop = false;

    static void describe(engine::TypeBuilder<PlayAnimationByClip>& t);

    // The running fade; inactive when none runs.
    const engine::TweenHandle& fade() const { return fade_; }

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    void play(engine::Animator& a, const std::string& state);
    void crossFade(engine::Animator& a, const std::string& state);

    engine::TweenHandle fade_;
    engine::Handle<AnimatorTransitionTracker> tracker_;
    bool playing_ = false;
};
