// Animator bone pins: after the animator has posed a character (in the late update), a pin gives one bone
// the local position, rotation and scale of the pin's own object, blended by `weight`. The pin's object is
// read in local space, so it is normally a sibling of the bone under the same parent. Beside it: a weight
// setter, an endless cross-fade between two pins, and a holder that keeps an object at its start local
// position against animation that would stretch a limb.
//
// A pin whose bone is missing logs that once, naming itself, and does nothing; the level goes on.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/util/FlagsVector3.h"

// Each frame after animation, with a weight other than exactly 0: `position` copies the pin's local
// position whatever the weight (a negative weight too); `scale` blends the local scale by the weight
// clamped to 0..1; `rotation` takes the pin's local rotation (at a weight of 1 and no ignored axis), or
// the normalized blend towards it, or, with ignored axes, towards a target that keeps the bone's own
// Euler angle on each ignored axis. A negative weight leaves scale and rotation alone.
class PinAnimatorBone : public engine::Behaviour {
    PP_TYPE(PinAnimatorBone, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> bone;
    bool position = false;
    bool rotation = false;
    bool scale = false;
    float weight = 1;
    FlagsVector3 ignoredAxis;

    static void describe(engine::TypeBuilder<PinAnimatorBone>& t);
    // For level events and tweens.
    void setWeight(float w) { weight = w; }
    // Applies the pin to the bone once (what the late update does).
    void pin();

  protected:
    void lateUpdate() override;

  private:
    bool reported_ = false;
};

// When enabled: fades the pin's weight to `pinWeight` over `duration` (sets it at once for exactly 0);
// when disabled with `killTweenWhenDisabled`, stops the fade where it is.
class SetPinAnimatorBoneWeight : public engine::Behaviour {
    PP_TYPE(SetPinAnimatorBoneWeight, engine::Behaviour)
  public:
    engine::Handle<PinAnimatorBone> bone;
    float pinWeight = 0;
    float duration = 0.5f;
    bool killTweenWhenDisabled = false;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<SetPinAnimatorBoneWeight>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    bool reported_ = false;
};

// At start: an endless sequence of two phases of `duration` each: `from` fades 1 -> 0 while `to` fades
// 0 -> 1, then back. Each phase starts from 1 and 0 whatever the weights were. Disabling pauses it,
// enabling resumes it where it paused.
class FadeBetweenTwoAnimatorBonePins : public engine::Behaviour {
    PP_TYPE(FadeBetweenTwoAnimatorBonePins, engine::Behaviour)
  public:
    engine::Handle<PinAnimatorBone> from;
    engine::Handle<PinAnimatorBone> to;
    float duration = 0;
    engine::SequenceHandle tween;

    static void describe(engine::TypeBuilder<FadeBetweenTwoAnimatorBonePins>& t);

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

// Keeps its object at the local position it had at start, each frame after animation.
class LimbStretchHack : public engine::Behaviour {
    PP_TYPE(LimbStretchHack, engine::Behaviour)
  public:
    engine::Vector3 startPosition;

    static void describe(engine::TypeBuilder<LimbStretchHack>& t);

  protected:
    void start() override;
    void lateUpdate() override;
};
