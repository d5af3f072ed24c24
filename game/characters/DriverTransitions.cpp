/*
 * Moves a character between animation, IK and ragdoll by checking the needed parts, switching
 * components on or off and starting weight tweens. The two switches act in start() and spread
 * their steps over frames with a task; most others act in onEnable().
 * RestoreAnimatorSpeedAndFadeOutIK does its fading by adding two of the other behaviours to its
 * own object. The behaviours share no state with each other: they meet only in the weights, modes
 * and enabled flags of the ragdoll, IK component and animator they point to.
 */
#include "game/characters/DriverTransitions.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/characters/PuppetUtils.h"
#include "game/guidepoints/IKUtils.h"
#include "game/util/TransformUtils.h"

using engine::Ragdoll;

// The flag covers the whole behaviour, not each part: once a missing ragdoll is logged, a missing
// IK component on the same behaviour stays silent. Callers in void methods drop the result with
// void(...).
bool DriverTransition::reportMissing(const char* what) {
    if (!reported_)
        engine::Log::error(std::string(type().name()) + " on " + gameObject().name() + " has no " + what,
                           this);
    reported_ = true;
    return false;
}

void SwitchIKToPuppet::describe(engine::TypeBuilder<SwitchIKToPuppet>& t) {
    t.field("ragdoll", &SwitchIKToPuppet::ragdoll)
        .field("puppetBehaviour", &SwitchIKToPuppet::puppetBehaviour)
        .field("ik", &SwitchIKToPuppet::ik);
}

// All three parts are checked here because doSwitch() uses the handles without a check until its
// first wait.
void SwitchIKToPuppet::start() {
    if (!ragdoll.get()) return void(reportMissing("ragdoll"));
    if (!puppetBehaviour.get()) return void(reportMissing("puppet behaviour"));
    if (!ik.get()) return void(reportMissing("IK component"));
    startTask(doSwitch());
}

engine::Task SwitchIKToPuppet::doSwitch() {
    ragdoll->setEnabled(true);
    ragdoll->setMode(Ragdoll::Mode::Active);
    puppetBehaviour->setEnabled(true);
    co_await engine::nextFrame();
    // Objects can be destroyed while the task waits, so each handle is read again after a frame
    // has passed.
    if (engine::PuppetBehaviour* behaviour = puppetBehaviour.get())
        behaviour->setState(engine::PuppetBehaviour::State::Unpinned);
    co_await engine::nextFrame();
    // The IK component goes off last, so the solver still runs while the ragdoll becomes Active
    // and then Unpinned.
    if (engine::FullBodyIK* solver = ik.get()) solver->setEnabled(false);
}

void SwitchPuppetToIK::describe(engine::TypeBuilder<SwitchPuppetToIK>& t) {
    t.field("ragdoll", &SwitchPuppetToIK::ragdoll)
        .field("puppetBehaviour", &SwitchPuppetToIK::puppetBehaviour)
        .field("ik", &SwitchPuppetToIK::ik);
}

// The puppet behaviour is optional here, so its absence is not reported.
void SwitchPuppetToIK::start() {
    if (!ragdoll.get()) return void(reportMissing("ragdoll"));
    if (!ik.get()) return void(reportMissing("IK component"));
    startTask(doSwitch());
}

engine::Task SwitchPuppetToIK::doSwitch() {
    ik->setEnabled(true);
    // The weight must be 0 before the solver gets a frame to run; otherwise the body would jump to
    // the IK pose instead of fading into it.
    ik->solver.setIKPositionWeight(0);
    ragdoll->setEnabled(true);
    ragdoll->setMode(Ragdoll::Mode::Kinematic);
    if (engine::PuppetBehaviour* behaviour = puppetBehaviour.get()) behaviour->setEnabled(false);
    co_await engine::nextFrame();
    if (engine::FullBodyIK* solver = ik.get()) IKUtils::DOPositionWeight(solver, 1, kFadeSeconds);
}

void TransitionFromAnimationToIK::describe(engine::TypeBuilder<TransitionFromAnimationToIK>& t) {
    t.field("ik", &TransitionFromAnimationToIK::ik)
        .field("optionalDestinationTransform", &TransitionFromAnimationToIK::optionalDestinationTransform)
        .field("duration", &TransitionFromAnimationToIK::duration);
}

// The destination's position is read once, so a destination that moves later is not followed. With
// the default duration of 0.5 the move takes 0.25 seconds and the weight fade 0.5. The IK
// component is not enabled here; only its weight changes.
void TransitionFromAnimationToIK::onEnable() {
    engine::FullBodyIK* solver = ik.get();
    if (!solver) return void(reportMissing("IK component"));
    if (engine::Transform* destination = optionalDestinationTransform.get())
        engine::tween::move(&solver->transform(), destination->position(), duration * 0.5f);
    IKUtils::DOPositionWeight(solver, 1, duration);
}

void TransitionFromIKToAnimation::describe(engine::TypeBuilder<TransitionFromIKToAnimation>& t) {
    t.field("animator", &TransitionFromIKToAnimation::animator)
        .field("ik", &TransitionFromIKToAnimation::ik)
        .field("animatorDestinationTransform", &TransitionFromIKToAnimation::animatorDestinationTransform)
        .field("rotate", &TransitionFromIKToAnimation::rotate)
        .field("duration", &TransitionFromIKToAnimation::duration)
        .field("moveDurationScale", &TransitionFromIKToAnimation::moveDurationScale)
        .field("moveImmediately", &TransitionFromIKToAnimation::moveImmediately)
        .field("targetIKMappingWeight", &TransitionFromIKToAnimation::targetIKMappingWeight);
}

void TransitionFromIKToAnimation::onEnable() {
    // One added at run time gets its fields after this call: it transitions a frame later.
    if (ik.get())
        transition();
    else
        startTask(transitionNextFrame());
}

// If `ik` is still empty after the wait, transition() reports it and stops.
engine::Task TransitionFromIKToAnimation::transitionNextFrame() {
    co_await engine::nextFrame();
    transition();
}

void TransitionFromIKToAnimation::transition() {
    engine::FullBodyIK* solver = ik.get();
    if (!solver) return void(reportMissing("IK component"));
    // Replaces whatever `animator` held, so a value set beforehand has no effect on the move.
    animator = solver->getComponent<engine::Animator>();
    engine::Animator* driven = animator.get();
    engine::Transform* destination = animatorDestinationTransform.get();
    // With the defaults the move takes 0.5 x 0.5 = 0.25 seconds and the turn 0.5.
    // `moveImmediately` shortens only the move; the turn still takes `duration`.
    if (destination && driven) {
        engine::tween::move(&driven->transform(), destination->position(),
                            moveImmediately ? 0.f : duration * moveDurationScale);
        if (rotate) engine::tween::rotateQuaternion(&driven->transform(), destination->rotation(), duration);
    } else if (destination) {
        reportMissing("animator on the IK component's object");
    }
    // Runs even when there is no destination or no animator, so the IK still fades. The component
    // itself stays enabled.
    IKUtils::DOPositionWeight(solver, targetIKMappingWeight, duration);
}

void RestoreAnimatorSpeedAndFadeOutIK::describe(engine::TypeBuilder<RestoreAnimatorSpeedAndFadeOutIK>& t) {
    t.field("animator", &RestoreAnimatorSpeedAndFadeOutIK::animator)
        .field("animationTrigger", &RestoreAnimatorSpeedAndFadeOutIK::animationTrigger);
}

void RestoreAnimatorSpeedAndFadeOutIK::onEnable() {
    engine::Animator* driven = animator.get();
    if (!driven) return void(reportMissing("animator"));
    driven->speed = 1;
    if (auto* solver = driven->getComponent<engine::FullBodyIK>()) {
        // addComponent() enables the new behaviour before `ik` is set, so its fade starts a frame
        // later. No destination is given, so with the defaults it only brings the IK weight to 0
        // over 0.5 seconds and moves nothing.
        auto* fade = gameObject().addComponent<TransitionFromIKToAnimation>();
        fade->animator = driven;
        fade->ik = solver;
    }
    engine::Transform* parent = transform().parent();
    // find() returns active objects only, so an inactive ragdoll gets no fade.
    if (Ragdoll* puppet = parent ? TransformUtils::find<Ragdoll>(parent, 1) : nullptr) {
        auto* fade = gameObject().addComponent<FadeInPuppetMappingWeight>();
        fade->ragdoll = puppet;
        // A target of 0 turns the fade-in into a fade-out. Delay and duration keep their defaults,
        // so the weight reaches 0 about 0.5 + 1 = 1.5 seconds after the added behaviour starts.
        fade->mappingWeight = 0;
    }
    if (!animationTrigger.empty()) driven->setTrigger(animationTrigger);
}

void FadeInPuppetMappingWeight::describe(engine::TypeBuilder<FadeInPuppetMappingWeight>& t) {
    t.field("ragdoll", &FadeInPuppetMappingWeight::ragdoll)
        .field("mappingWeight", &FadeInPuppetMappingWeight::mappingWeight)
        .field("duration", &FadeInPuppetMappingWeight::duration)
        .field("delay", &FadeInPuppetMappingWeight::delay)
        .field("fadeOutOnDisable", &FadeInPuppetMappingWeight::fadeOutOnDisable);
}

void FadeInPuppetMappingWeight::start() {
    Ragdoll* puppet = ragdoll.get();
    if (!puppet) return void(reportMissing("ragdoll"));
    // The delay and the fade form one sequence, so the mapping weight is left alone until the
    // delay is over.
    engine::Tweens::sequence().appendInterval(delay).append(
        PuppetUtils::DOMappingWeight(puppet, mappingWeight, duration));
}

// Uses `duration` but not `delay`.
void FadeInPuppetMappingWeight::onDisable() {
    if (!fadeOutOnDisable) return;
    if (Ragdoll* puppet = ragdoll.get())
        PuppetUtils::DOMappingWeight(puppet, 0, duration);
    else
        reportMissing("ragdoll");
}

void TransitionFromIKToHangingRagdoll::describe(engine::TypeBuilder<TransitionFromIKToHangingRagdoll>& t) {
    t.field("ik", &TransitionFromIKToHangingRagdoll::ik)
        .field("configuredJoint", &TransitionFromIKToHangingRagdoll::configuredJoint)
        .field("ragdoll", &TransitionFromIKToHangingRagdoll::ragdoll);
}

// Every part is checked before the first change, so a missing one leaves the character as it was
// rather than half switched. The weights are set at once, without a fade.
void TransitionFromIKToHangingRagdoll::onEnable() {
    engine::FullBodyIK* solver = ik.get();
    engine::Transform* joint = configuredJoint.get();
    Ragdoll* puppet = ragdoll.get();
    if (!solver) return void(reportMissing("IK component"));
    if (!joint) return void(reportMissing("joint"));
    if (!puppet) return void(reportMissing("ragdoll"));
    solver->setEnabled(false);
    joint->gameObject().setActive(true);
    puppet->muscleWeight = 1;
    puppet->mappingWeight = 1;
    puppet->pinWeight = 0;
}

void FixRootMotionStaticAnimationTransitionPuppetToIK::describe(
    engine::TypeBuilder<FixRootMotionStaticAnimationTransitionPuppetToIK>& t) {
    t.field("puppet", &FixRootMotionStaticAnimationTransitionPuppetToIK::puppet);
}

// Starts from the ragdoll, takes its parent as the character root and searches down from there for
// the animator, so the ragdoll must not be a top-level object.
void FixRootMotionStaticAnimationTransitionPuppetToIK::onEnable() {
    Ragdoll* ragdoll = puppet.get();
    if (!ragdoll) return void(reportMissing("ragdoll"));
    engine::Transform* root = ragdoll->transform().parent();
    if (!root) return void(reportMissing("character root above the ragdoll"));
    auto* animator = TransformUtils::find<engine::Animator>(root, kAnimatorSearchDepth);
    if (!animator) return void(reportMissing("animator"));
    // The pose is copied before the root moves, because moving the root carries everything below
    // it along.
    const engine::Vector3 position = animator->transform().position();
    const engine::Quaternion rotation = animator->transform().rotation();
    engine::Transform* animatorParent = animator->transform().parent();
    const engine::Vector3 parentPosition =
        animatorParent ? animatorParent->localPosition() : engine::Vector3();
    const engine::Quaternion parentRotation =
        animatorParent ? animatorParent->localRotation() : engine::Quaternion::identity();
    root->setPositionAndRotation(position, rotation);
    // From here on, clips no longer move the animator's object through root motion.
    animator->applyRootMotion = false;
    if (animatorParent) {
        animatorParent->setLocalPosition(parentPosition);
        animatorParent->setLocalRotation(parentRotation);
    }
}

PP_TYPE_IMPL(DriverTransition)
PP_TYPE_IMPL(SwitchIKToPuppet)
PP_TYPE_IMPL(SwitchPuppetToIK)
PP_TYPE_IMPL(TransitionFromAnimationToIK)
PP_TYPE_IMPL(TransitionFromIKToAnimation)
PP_TYPE_IMPL(RestoreAnimatorSpeedAndFadeOutIK)
PP_TYPE_IMPL(FadeInPuppetMappingWeight)
PP_TYPE_IMPL(TransitionFromIKToHangingRagdoll)
PP_TYPE_IMPL(FixRootMotionStaticAnimationTransitionPuppetToIK)
