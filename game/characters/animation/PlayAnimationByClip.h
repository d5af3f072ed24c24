// Plays one clip on an animator when it starts (initialize()): the whole clip, at once or cross-faded from
// the pose the animator's base layer shows now, or a sub-range of it (normalizedTimeOffset to
// normalizedTimeTarget) stepped by a tween, optionally looping.
//
// A fade is driven by hand: at each tween step the animator plays the source state frozen at its start
// time and cross-fades into the clip's state at the tween's progress, the target running on in time. The
// fade lasts fadeDuration / the animator's speed (worked out at each start; the field keeps its value),
// and a clip of length 0 plays at once with no fade. Each step is recorded in the AnimatorTransitionTracker
// of the animator's object (added once, reused by later fades, removed when a fade ends or is cut off).
//
// Every tween of the player is targeted at the animator, so a second player on the same animator (or
// AnimationUtils::stopFade) ends this one's fade or loop at once. Disabling the component kills its tween.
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
    // A looping fade starts over this long before the clip's end.
    static constexpr float kLoopLeadSeconds = 0.25f;

    engine::Handle<engine::AnimationClip> clip;
    engine::Handle<engine::Animator> animator;
    bool fadeFromPrevious = false;
    // State hashes and normalized times of the running fade's source and target.
    int fromHash = -1;
    int toHash = -1;
    float fromTime = -1;
    float toTime = 0;
    engine::TweenHandle tween;
    float fadeDuration = 0.5f;
    bool loop = false;
    // The part of the clip to play; 0 and 1 play it whole.
    float normalizedTimeOffset = 0;
    float normalizedTimeTarget = 1;
    // Seconds a sub-range takes; 0 plays it at the clip's own pace.
    float overrideDuration = 0;
    bool enableRootMotion = false;
    bool onlyFade = false;  // kept for content; it changes nothing

    static void describe(engine::TypeBuilder<PlayAnimationByClip>& t);

    // (Re)starts playing; runs when the component starts.
    void initialize();
    // The running tween (a fade, a loop or a sub-range); inactive when none runs.
    const engine::TweenHandle& fade() const { return tween; }
    // True when |speed| is too small to divide by, as the players treat a stopped animator.
    static bool approximatelyZero(float speed);

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    void playWhole(engine::Animator& a, const std::string& state);
    void fadeInto(engine::Animator& a, const std::string& state, float length);
    void playRange(engine::Animator& a, const std::string& state, float averageDuration);
    void clearTracker();

    engine::Handle<AnimatorTransitionTracker> tracker_;
    bool playing_ = false;
};
