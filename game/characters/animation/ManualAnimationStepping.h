// Components that take an animator's time out of the frame loop's hands and step it explicitly: by
// seconds towards a target (ManualAnimationUpdater), by a normalized time of a named clip in slices of at
// most AnimationUtils::kManualStepSeconds (NormalizedManualAnimationUpdater), by a time or a fraction of a
// clip at once or in slices of at most kSliceSeconds (ManuallyAdvanceAnimation), or hold a clip at a time
// (SetAnimatorClipTime, SetAnimatorTime). Two root-motion handlers decide what root motion does.
#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

// Plays targetTime seconds of animation over `duration` seconds of driving time, by itself each frame
// (animateInUpdate) or through advanceAnimation and setTime; the animator is disabled one frame after the
// start so the frame loop leaves it alone. It finishes once, at targetTime, and raises finishListeners the
// frame after. A duration of 0 (or less) finishes at the first step.
class ManualAnimationUpdater : public engine::Behaviour {
    PP_TYPE(ManualAnimationUpdater, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    float targetTime = 0;
    float duration = 0;
    engine::PersistentEvent<> finishListeners;
    bool finished = false;
    float accumnulatedTime = 0;
    float timeMultipier = 1;
    bool animateInUpdate = false;

    static void describe(engine::TypeBuilder<ManualAnimationUpdater>& t);

    void advanceAnimation(float dt);
    void setTime(float newTime);

  protected:
    void start() override;
    void update() override;

  private:
    engine::Task takeOver();
    engine::Task raiseFinished();
    void updateMultiplier();
};

// Steps the animator to a normalized time of the clip `animationName`, in slices of at most
// AnimationUtils::kManualStepSeconds, and leaves it frozen (speed 0) between calls.
class NormalizedManualAnimationUpdater : public engine::Behaviour {
    PP_TYPE(NormalizedManualAnimationUpdater, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    std::string animationName;
    float duration = 0;         // the clip's length, looked up at the start
    float accumulatedTime = 0;  // the normalized time reached
    float totalUpdatedTime = 0;
    bool trySupplementMissedFrames = false;

    static void describe(engine::TypeBuilder<NormalizedManualAnimationUpdater>& t);

    // Steps forward to newTime; going backwards steps nothing but is remembered.
    void setTime(float newTime);
    void advanceAnimationByTime(float totalTime);
    // Steps again what the animator's clip time is short of totalUpdatedTime.
    void supplementMissedFrames();

  protected:
    void start() override;

  private:
    engine::Task lookUpDuration();
};

// When enabled, advances the animator by `time` seconds (or, `normalized`, by that fraction of the clip
// `animationName`), at once or in slices of at most kSliceSeconds with interpolateTime.
class ManuallyAdvanceAnimation : public engine::Behaviour {
    PP_TYPE(ManuallyAdvanceAnimation, engine::Behaviour)
  public:
    static constexpr float kSliceSeconds = 0.1f;

    engine::Handle<engine::Animator> animator;
    float time = 0;
    bool normalized = false;
    std::string animationName;
    bool interpolateTime = false;
    float animationDuration = 1;

    static void describe(engine::TypeBuilder<ManuallyAdvanceAnimation>& t);

    void advanceAnimation(float dt);

  protected:
    void onEnable() override;
};

// The parent of its object follows the animator's root position (the character's container goes where
// the animated root goes).
class ManualRootMotion : public engine::Behaviour, public engine::AnimatorMoveHandler {
    PP_TYPE(ManualRootMotion, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<ManualRootMotion>& t);
    void onAnimatorMove(engine::Animator& animator) override;
};

// Takes the animator's root motion and does nothing with it: the animated object never moves by it.
class IgnoreAnimationRootMotion : public engine::Behaviour, public engine::AnimatorMoveHandler {
    PP_TYPE(IgnoreAnimationRootMotion, engine::Behaviour)
  public:
    void onAnimatorMove(engine::Animator&) override {}
};

// Holds the clip's state at a normalized time (at the start and at each setTime), frozen at speed 0.
class SetAnimatorClipTime : public engine::Behaviour {
    PP_TYPE(SetAnimatorClipTime, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AnimationClip> clip;
    float time = 0;

    static void describe(engine::TypeBuilder<SetAnimatorClipTime>& t);
    void setTime(float t);

  protected:
    void start() override { setTime(time); }
};

// Holds the state `animationName` at normalized time scale × t (when enabled and at each setTime), frozen.
class SetAnimatorTime : public engine::Behaviour {
    PP_TYPE(SetAnimatorTime, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    std::string animationName;
    float time = 0;
    float scale = 1;

    static void describe(engine::TypeBuilder<SetAnimatorTime>& t);
    void setTime(float t);

  protected:
    void onEnable() override { setTime(time); }
};
