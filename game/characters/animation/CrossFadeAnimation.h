// Cross-fades held at a progress value and the small clip players built on the animator.
//
// CrossFadeAnimation holds the animator in a cross-fade between two states at progress `time` (0 all
// source, 1 all target; the animator is stopped, speed 0, and the fade is applied again at each setTime),
// optionally letting the source run on in real time (`fluid`) and blending a transform between two marker
// transforms at the same progress, clamped to 0..1. CrossFadeOrientation is the transform blend alone.
// FadeIntoAnimationTime fades a character into a state at a fixed normalized time over a duration.
#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/util/Generator.h"

class CrossFadeAnimation : public Generator {
    PP_TYPE(CrossFadeAnimation, Generator)
  public:
    static constexpr const char* kFromMarkerName = "FromOrientation";
    static constexpr const char* kToMarkerName = "ToOrientation";

    engine::Handle<engine::Animator> animator;
    std::string from;
    std::string to;
    float time = 0;
    engine::Handle<engine::Transform> fromOrientationOffset;
    engine::Handle<engine::Transform> toOrientationOffset;
    float orientationSmoothTime = 0;
    engine::Handle<engine::Transform> transformToOrient;
    bool orientLocalSpace = true;
    int fromHash = -1;
    int toHash = -1;
    float fromNormalizedTime = 0;
    float toNormalizedTime = 0;
    bool fluid = false;
    bool fadeTargetTime = false;
    float accumulatedTime = 0;
    float fromAnimationDuration = 0;

    static void describe(engine::TypeBuilder<CrossFadeAnimation>& t);

    void setTime(float value);
    void crossFadeAnimation();
    void crossFadeOrientation();
    void calculateHashes();
    void fluidTick();
    void generate() override { crossFadeAnimation(); }

  protected:
    void onEnable() override;
    void update() override { fluidTick(); }
};

class CrossFadeOrientation : public engine::Behaviour {
    PP_TYPE(CrossFadeOrientation, engine::Behaviour)
  public:
    float time = 0;
    engine::Handle<engine::Transform> fromOrientationOffset;
    engine::Handle<engine::Transform> toOrientationOffset;
    engine::Handle<engine::Transform> transformToOrient;
    bool orientLocalSpace = true;

    static void describe(engine::TypeBuilder<CrossFadeOrientation>& t);
    void setTime(float value);
};

// When it starts: a CrossFadeAnimation on an inactive child, into `animationName` (the clip's name when a
// clip is set) at normalizedTime, driven from 0 to 1 over `duration` with `ease`; after `duration` the
// child is deactivated and this component disables itself, the animator left frozen in the pose.
class FadeIntoAnimationTime : public engine::Behaviour {
    PP_TYPE(FadeIntoAnimationTime, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AnimationClip> fromClip;
    float fromNormalizedTime = 0;
    engine::Handle<engine::AnimationClip> clip;
    std::string animationName;
    float normalizedTime = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<FadeIntoAnimationTime>& t);

  protected:
    void start() override;

  private:
    engine::Task finishAfter(engine::Handle<engine::GameObject> child, float seconds);
};

// Plays the clip from its start; a clip that does not loop by itself is faded from its end into its start
// over kFadeSeconds, endlessly.
class LoopAnimationClip : public engine::Behaviour {
    PP_TYPE(LoopAnimationClip, engine::Behaviour)
  public:
    static constexpr float kFadeSeconds = 0.5f;
    engine::Handle<engine::AnimationClip> clip;
    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<LoopAnimationClip>& t);

  protected:
    void start() override;
    void onDisable() override { loop_.kill(); }

  private:
    engine::TweenHandle loop_;
};

// When enabled, plays the clip's state at once (fadeDuration is kept for content and not used).
class PlayAnimationByClipWithFade : public engine::Behaviour {
    PP_TYPE(PlayAnimationByClipWithFade, engine::Behaviour)
  public:
    engine::Handle<engine::AnimationClip> clip;
    engine::Handle<engine::Animator> animator;
    float fadeDuration = 0.25f;

    static void describe(engine::TypeBuilder<PlayAnimationByClipWithFade>& t);

  protected:
    void onEnable() override;
};

// When enabled, replays the animator's current state at a random normalized time.
class PlayAnimationFromRandomTime : public engine::Behaviour {
    PP_TYPE(PlayAnimationFromRandomTime, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<PlayAnimationFromRandomTime>& t);

  protected:
    void awake() override;
    void onEnable() override;
};

// When enabled, plays the named clip of a legacy animation at `speed`.
class PlayLegacyAnimation : public engine::Behaviour {
    PP_TYPE(PlayLegacyAnimation, engine::Behaviour)
  public:
    engine::Handle<engine::Animation> animation;
    std::string name;
    float speed = 1;

    static void describe(engine::TypeBuilder<PlayLegacyAnimation>& t);

  protected:
    void onEnable() override;
};
