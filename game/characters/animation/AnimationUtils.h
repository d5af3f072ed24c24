// Operations on an animator used by the character, pedestrian and progress code: the clip and time its
// base layer plays now, a clip's length, triggers with a fall-back to playing a clip, cross-fades (each
// run by a PlayAnimationByClip added to the animator's object), stepping by hand in slices of at most
// kManualStepSeconds, and weight tweens. Every clip is expected to play as the base layer's state of the
// clip's name. Tweens use the library's default ease and scaled time, and cross-fades and deferred
// requests are targeted at the animator, so stopFade ends them all.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

class PinAnimatorBone;
class PlayAnimationByClip;

class AnimationUtils {
  public:
    static constexpr float kManualStepSeconds = 0.05f;
    static constexpr float kDefaultFadeSeconds = 0.25f;
    // How long a request for the looping clip already playing waits before it is tried once more.
    static constexpr float kRetryDelaySeconds = 0.1f;

    // The length of the first clip of the animator's controller with that name; 0, with a warning, when
    // there is none.
    static float getAnimationDuration(const engine::Animator* animator, std::string_view animationName);
    static float getCurrentAnimatorNormalizedTime(const engine::Animator* animator);
    // Seconds into the current clip, loops counted; 0, with an error, when the base layer plays no clip.
    static float getCurrentAnimatorTime(const engine::Animator* animator);
    static std::string getCurrentAnimatorClipName(const engine::Animator* animator);
    static engine::AnimationClip* getCurrentAnimatorClip(const engine::Animator* animator);
    static int getHash(std::string_view animationName);
    static bool hasAnimatorTrigger(const engine::Animator* animator, std::string_view triggerName);

    // Sets the trigger of that name when the animator has one, else cross-fades to the clip of that name.
    static void triggerOrPlay(engine::Animator* animator, std::string_view triggerOrClipName);
    // The first clip of the controller with that exact name, as below with the defaults; none, with an
    // error, when there is no such clip.
    static PlayAnimationByClip* playWithFade(engine::Animator* animator, std::string_view clipName,
                                             float fadeDuration = kDefaultFadeSeconds);
    // Plays `clip` through a new PlayAnimationByClip on the animator's object (a fade of about 0 plays it
    // at once); unless `loop`, that component goes clip length + 1 seconds later. With avoidWhenLooping, a
    // request for the looping clip that already plays is not restarted: with allowRetry it is tried once
    // more kRetryDelaySeconds later, else dropped. Returns the new component, none when dropped or deferred.
    static PlayAnimationByClip* playWithFade(engine::Animator* animator, engine::AnimationClip* clip,
                                             float fadeDuration = kDefaultFadeSeconds,
                                             bool avoidWhenLooping = true, bool allowRetry = true,
                                             float offset = 0, bool loop = false);
    // Kills every tween targeted at the animator, its fades and deferred requests among them.
    static void stopFade(engine::Animator* animator);

    // Steps the animator by hand through totalTime seconds in slices of at most kManualStepSeconds, at
    // speed 1, and leaves its speed at 0.
    static void advanceAnimationByTime(engine::Animator* animator, float totalTime);
    // The same up to normalizedTime of the named clip's length; with trySupplementMissedFrames, when the
    // current clip time is still short of that, the shortfall is stepped as well.
    static void advanceAnimationByNormalizedTime(engine::Animator* animator, std::string_view animationName,
                                                 float normalizedTime, bool trySupplementMissedFrames);

    // Tweens the pin's weight to endValue over `duration` seconds, targeted at the pin.
    static engine::TweenHandle DOWeight(PinAnimatorBone* target, float endValue, float duration);
};
