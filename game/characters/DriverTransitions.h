// Behaviours that hand a character from one driver to another: its animator (authored clips), the
// full-body IK solver (guide points pulling its effectors) or the active ragdoll (physics). Two blends
// carry every transition: the IK position weight (0 = the animated pose, 1 = the solved one) and the
// ragdoll's master weights and mode, with its puppet behaviour's state.
//
// Tweens use the library's default ease, start at once and are never kept or killed here: enabling an
// opposite transition while one runs lets both write the same weight until the shorter ends. Each is bound
// to what it changes, so it ends silently when that is destroyed. The "at start" behaviours act once, the
// others each time they are enabled, from the current weights.
//
// A behaviour whose IK component, ragdoll, animator or other part is missing logs that once, naming
// itself and the part, and does nothing; the level goes on.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ik/full_body_ik.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"

// Shared by the transitions: one logged line for a missing part.
class DriverTransition : public engine::Behaviour {
    PP_TYPE(DriverTransition, engine::Behaviour)
  protected:
    // Logs "<type> on <object> has no <what>" once per behaviour; returns false for the caller to stop.
    bool reportMissing(const char* what);

  private:
    bool reported_ = false;
};

// At start: the ragdoll is enabled and Active and its puppet behaviour enabled; a frame later the puppet
// behaviour goes Unpinned; a frame after that the IK component is disabled.
class SwitchIKToPuppet : public DriverTransition {
    PP_TYPE(SwitchIKToPuppet, DriverTransition)
  public:
    engine::Handle<engine::Ragdoll> ragdoll;
    engine::Handle<engine::PuppetBehaviour> puppetBehaviour;
    engine::Handle<engine::FullBodyIK> ik;

    static void describe(engine::TypeBuilder<SwitchIKToPuppet>& t);

  protected:
    void start() override;

  private:
    engine::Task doSwitch();
};

// At start: the IK component is enabled at a position weight of 0, the ragdoll enabled and Kinematic (it
// stays so: the body follows the IK pose until something makes it Active), the puppet behaviour (when
// set) disabled; a frame later the weight fades to 1 over kFadeSeconds.
class SwitchPuppetToIK : public DriverTransition {
    PP_TYPE(SwitchPuppetToIK, DriverTransition)
  public:
    static constexpr float kFadeSeconds = 0.5f;
    engine::Handle<engine::Ragdoll> ragdoll;
    engine::Handle<engine::PuppetBehaviour> puppetBehaviour;
    engine::Handle<engine::FullBodyIK> ik;

    static void describe(engine::TypeBuilder<SwitchPuppetToIK>& t);

  protected:
    void start() override;

  private:
    engine::Task doSwitch();
};

// When enabled: the IK position weight fades to 1 over `duration`; with a destination, the IK
// component's object moves to its world position over half of it.
class TransitionFromAnimationToIK : public DriverTransition {
    PP_TYPE(TransitionFromAnimationToIK, DriverTransition)
  public:
    engine::Handle<engine::FullBodyIK> ik;
    engine::Handle<engine::Transform> optionalDestinationTransform;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<TransitionFromAnimationToIK>& t);

  protected:
    void onEnable() override;
};

// When enabled (a frame later when `ik` is not set yet, as for one added at run time): the animator
// becomes the one on the IK component's object; with a destination it moves there (at once with
// `moveImmediately`, else over duration x moveDurationScale) and, with `rotate`, turns to its rotation
// over `duration`; the IK position weight fades to `targetIKMappingWeight` over `duration`.
class TransitionFromIKToAnimation : public DriverTransition {
    PP_TYPE(TransitionFromIKToAnimation, DriverTransition)
  public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::FullBodyIK> ik;
    engine::Handle<engine::Transform> animatorDestinationTransform;
    bool rotate = false;
    float duration = 0.5f;
    float moveDurationScale = 0.5f;
    bool moveImmediately = false;
    float targetIKMappingWeight = 0;

    static void describe(engine::TypeBuilder<TransitionFromIKToAnimation>& t);
    void transition();

  protected:
    void onEnable() override;

  private:
    engine::Task transitionNextFrame();
};

// When enabled: hands the character back to its animator: speed 1; when the animator's object carries the
// IK component, a TransitionFromIKToAnimation fades the IK out; a ragdoll at most one level below this
// object's parent fades its mapping weight to 0 (FadeInPuppetMappingWeight); the trigger, when named, is
// set.
class RestoreAnimatorSpeedAndFadeOutIK : public DriverTransition {
    PP_TYPE(RestoreAnimatorSpeedAndFadeOutIK, DriverTransition)
  public:
    engine::Handle<engine::Animator> animator;
    std::string animationTrigger;

    static void describe(engine::TypeBuilder<RestoreAnimatorSpeedAndFadeOutIK>& t);

  protected:
    void onEnable() override;
};

// At start: after `delay` seconds the ragdoll's mapping weight fades to `mappingWeight` over `duration`.
// When disabled with `fadeOutOnDisable`: it fades to 0 over `duration` at once (a delayed fade-in still
// runs later).
class FadeInPuppetMappingWeight : public DriverTransition {
    PP_TYPE(FadeInPuppetMappingWeight, DriverTransition)
  public:
    engine::Handle<engine::Ragdoll> ragdoll;
    float mappingWeight = 1;
    float duration = 1;
    float delay = 0.5f;
    bool fadeOutOnDisable = false;

    static void describe(engine::TypeBuilder<FadeInPuppetMappingWeight>& t);

  protected:
    void start() override;
    void onDisable() override;
};

// When enabled: disables the IK component, activates the joint's object and gives the ragdoll full
// physics with no pull towards the animation (muscle and mapping weight 1, pin weight 0), so the body
// hangs from the joint.
class TransitionFromIKToHangingRagdoll : public DriverTransition {
    PP_TYPE(TransitionFromIKToHangingRagdoll, DriverTransition)
  public:
    engine::Handle<engine::FullBodyIK> ik;
    engine::Handle<engine::Transform> configuredJoint;
    engine::Handle<engine::Ragdoll> ragdoll;

    static void describe(engine::TypeBuilder<TransitionFromIKToHangingRagdoll>& t);

  protected:
    void onEnable() override;
};

// When enabled: the character root (the ragdoll's parent) takes the animator's world pose, root motion is
// turned off and the animator's parent keeps its local pose, so a character that walked by root motion
// stays where it stood when handed to IK.
class FixRootMotionStaticAnimationTransitionPuppetToIK : public DriverTransition {
    PP_TYPE(FixRootMotionStaticAnimationTransitionPuppetToIK, DriverTransition)
  public:
    static constexpr int kAnimatorSearchDepth = 5;
    engine::Handle<engine::Ragdoll> puppet;

    static void describe(engine::TypeBuilder<FixRootMotionStaticAnimationTransitionPuppetToIK>& t);

  protected:
    void onEnable() override;
};
