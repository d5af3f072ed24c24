/*
 * Applies single changes to an animator from component callbacks: at once, through a tween, or
 * after a wait. The animator is held by handle and looked up when a step runs, so a missing one
 * makes that step do nothing. Undoing on disable is optional where it is offered, and the other
 * setters leave their change in place. TriggerRandomAnimations is the one that keeps going: each
 * round builds a tween sequence whose last callback starts the next round, until disabling kills
 * it.
 */
#include "game/characters/animation/AnimatorSetters.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/random/rand.h"
#include "game/characters/animation/AnimationUtils.h"
#include "game/core/LevelLoadingUtils.h"

void SetAnimatorSpeed::describe(engine::TypeBuilder<SetAnimatorSpeed>& t) {
    t.field("animatorObject", &SetAnimatorSpeed::animatorObject)
        .field("animator", &SetAnimatorSpeed::animator)
        .field("optionalFromSpeed", &SetAnimatorSpeed::optionalFromSpeed)
        .field("speed", &SetAnimatorSpeed::speed)
        .field("duration", &SetAnimatorSpeed::duration)
        .field("unassignOnDisable", &SetAnimatorSpeed::unassignOnDisable)
        .field("originalSpeed", &SetAnimatorSpeed::originalSpeed)
        .field("ease", &SetAnimatorSpeed::ease)
        .field("killTweenOnDisable", &SetAnimatorSpeed::killTweenOnDisable);
}

void SetAnimatorSpeed::initialize() {
    // A set animatorObject takes precedence: the lookup result overwrites whatever animator was
    // assigned directly.
    if (engine::GameObject* object = animatorObject.get())
        animator = LevelLoadingUtils::getObject<engine::Animator>(object);
    engine::Animator* a = animator.get();
    if (!a) return;
    // Must be read before any write below; otherwise onDisable would put back the start or target
    // speed instead of the one found here.
    originalSpeed = a->speed;
    if (duration == 0) {
        a->speed = speed;
        return;
    }
    // The default of -1 means starting from the current speed, while 0 is a real start value. From
    // 0 to 1 over 2 seconds with linear ease, the speed is 0.5 after one second.
    if (optionalFromSpeed >= 0) a->speed = optionalFromSpeed;
    tween = engine::Tweens::to(
                a, [a] { return a->speed; }, [a](float s) { a->speed = s; }, speed, duration)
                .setEase(ease);
}

void SetAnimatorSpeed::onDisable() {
    // The kill comes before the restore, since a tween still running would overwrite the restored
    // speed at its next step.
    if (killTweenOnDisable) tween.kill();
    if (unassignOnDisable)
        if (engine::Animator* a = animator.get()) a->speed = originalSpeed;
}

void SetAnimationBool::describe(engine::TypeBuilder<SetAnimationBool>& t) {
    t.field("animator", &SetAnimationBool::animator)
        .field("paramName", &SetAnimationBool::paramName)
        .field("value", &SetAnimationBool::value)
        .field("turnOnApplyRootMotion", &SetAnimationBool::turnOnApplyRootMotion)
        .field("unassignOnDisable", &SetAnimationBool::unassignOnDisable);
}

void SetAnimationBool::onEnable() {
    engine::Animator* a = animator.get();
    if (!a) return;
    a->setBool(paramName, value);
    // Root motion is only ever switched on here, and onDisable does not switch it back.
    if (turnOnApplyRootMotion) a->applyRootMotion = true;
}

void SetAnimationBool::onDisable() {
    if (!unassignOnDisable) return;
    // Writes the opposite of `value`, not what the parameter held before enabling: with value
    // true, a parameter that was already true ends up false.
    if (engine::Animator* a = animator.get()) a->setBool(paramName, !value);
}

void SetAnimationController::describe(engine::TypeBuilder<SetAnimationController>& t) {
    t.field("animator", &SetAnimationController::animator)
        .field("controller", &SetAnimationController::controller);
}

void SetAnimationController::onEnable() {
    if (engine::Animator* a = animator.get()) a->setRuntimeAnimatorController(controller.get());
}

void SetAnimationFloatParameter::describe(engine::TypeBuilder<SetAnimationFloatParameter>& t) {
    t.field("animator", &SetAnimationFloatParameter::animator)
        .field("parameterName", &SetAnimationFloatParameter::parameterName)
        .field("value", &SetAnimationFloatParameter::value)
        .field("duration", &SetAnimationFloatParameter::duration)
        .field("ease", &SetAnimationFloatParameter::ease)
        .operation("setValue", &SetAnimationFloatParameter::setValue);
}

void SetAnimationFloatParameter::onEnable() {
    engine::Animator* a = animator.get();
    if (!a) return;
    if (duration == 0) {
        a->setFloat(parameterName, value);
        return;
    }
    // The tween callbacks get their own copy of the name, so they keep addressing the parameter
    // they started with even if parameterName changes, and do not depend on this component.
    const std::string name = parameterName;
    engine::Tweens::to(
        a, [a, name] { return a->getFloat(name); }, [a, name](float v) { a->setFloat(name, v); }, value,
        duration)
        .setEase(ease);
}

void SetAnimationFloatParameter::setValue(float v) {
    // Stored as well as applied, so a later enabling heads for the new value rather than the one
    // set in content.
    value = v;
    if (engine::Animator* a = animator.get()) a->setFloat(parameterName, v);
}

void RestoreAnimatorSpeed::describe(engine::TypeBuilder<RestoreAnimatorSpeed>& t) {
    t.field("animator", &RestoreAnimatorSpeed::animator);
}

void RestoreAnimatorSpeed::onEnable() {
    // The speed becomes 1 whatever it was before, which also sets an animator going again after
    // the manual stepping in AnimationUtils has left it at 0.
    if (engine::Animator* a = animator.get()) a->speed = 1;
}

void SetRootMotion::describe(engine::TypeBuilder<SetRootMotion>& t) {
    t.field("animator", &SetRootMotion::animator).field("rootMotion", &SetRootMotion::rootMotion);
}

void SetRootMotion::onEnable() {
    if (engine::Animator* a = animator.get()) a->applyRootMotion = rootMotion;
}

void SyncAnimatorSpeeds::describe(engine::TypeBuilder<SyncAnimatorSpeeds>& t) {
    t.field("from", &SyncAnimatorSpeeds::from).field("to", &SyncAnimatorSpeeds::to);
}

void SyncAnimatorSpeeds::update() {
    engine::Animator* source = from.get();
    engine::Animator* target = to.get();
    // With either end missing nothing is written, so the target keeps the last speed it was given.
    if (source && target) target->speed = source->speed;
}

void TriggerAnimation::describe(engine::TypeBuilder<TriggerAnimation>& t) {
    t.field("animator", &TriggerAnimation::animator)
        .field("triggerName", &TriggerAnimation::triggerName)
        .field("turnOnApplyRootMotion", &TriggerAnimation::turnOnApplyRootMotion)
        .field("turnOffApplyRootMotion", &TriggerAnimation::turnOffApplyRootMotion)
        .operation("triggerAnimation", &TriggerAnimation::triggerAnimation);
}

// Reached from onEnable and also bound as an operation, so an event can fire the trigger again
// without the component being disabled and enabled.
void TriggerAnimation::triggerAnimation() {
    engine::Animator* a = animator.get();
    if (!a) return;
    a->setTrigger(triggerName);
    if (turnOnApplyRootMotion) a->applyRootMotion = true;
    if (turnOffApplyRootMotion) a->applyRootMotion = false;
    // An animator standing at speed 0 would not move through the transition that the trigger asks
    // for.
    a->speed = 1;
}

void DelayedTriggerAnimation::describe(engine::TypeBuilder<DelayedTriggerAnimation>& t) {
    t.field("animator", &DelayedTriggerAnimation::animator)
        .field("triggerName", &DelayedTriggerAnimation::triggerName)
        .field("delay", &DelayedTriggerAnimation::delay);
}

void DelayedTriggerAnimation::onEnable() {
    startTask(triggerLater(delay));
}

engine::Task DelayedTriggerAnimation::triggerLater(float seconds) {
    // The delay is fixed when the task starts, but the animator and trigger name are read after
    // the wait, so changes made meanwhile take effect.
    co_await engine::waitSeconds(seconds);
    if (engine::Animator* a = animator.get()) a->setTrigger(triggerName);
}

void TriggerRandomAnimations::RandomAnimation::initialize(const engine::Animator* a) {
    // The length comes from the clip called animationName, while playback starts through
    // triggerName; the two must belong together for the wait to match what is seen. An unknown
    // clip gives 0, so kCombatIdle follows without a wait.
    duration = AnimationUtils::getAnimationDuration(a, animationName);
}

void TriggerRandomAnimations::RandomAnimation::describe(engine::StructBuilder<RandomAnimation>& b) {
    b.field("animationName", &RandomAnimation::animationName)
        .field("triggerName", &RandomAnimation::triggerName)
        .field("delayBeforeNext", &RandomAnimation::delayBeforeNext)
        .field("duration", &RandomAnimation::duration);
}

void TriggerRandomAnimations::describe(engine::TypeBuilder<TriggerRandomAnimations>& t) {
    t.field("animations", &TriggerRandomAnimations::animations)
        .field("animator", &TriggerRandomAnimations::animator)
        .field("animationPlayedListeners", &TriggerRandomAnimations::animationPlayedListeners)
        .operation("playNextAnimation", &TriggerRandomAnimations::playNextAnimation);
}

void TriggerRandomAnimations::onEnable() {
    if (animations.empty()) {
        engine::Log::error("TriggerRandomAnimations on " + gameObject().name() + " has no animations to play",
                           this);
        return;
    }
    // Lengths must be filled in before the first round, because playNextAnimation uses them as its
    // waiting time. They are looked up again at each enabling, so a changed controller is picked
    // up then.
    for (RandomAnimation& entry : animations)
        entry.initialize(animator.get());
    playNextAnimation();
}

void TriggerRandomAnimations::playNextAnimation() {
    engine::Animator* a = animator.get();
    if (!a || animations.empty()) return;
    // Each round draws independently, so the same entry can come up twice in a row. With three
    // entries the index has to be 0, 1 or 2.
    const RandomAnimation& entry = animations[size_t(engine::Rand::range(0, int(animations.size())))];
    // A range that reaches below 0 can yield a negative pause, which counts as none.
    const float pause = std::max(0.f, entry.delayBeforeNext.randomValue());
    a->setTrigger(entry.triggerName);
    animationPlayedListeners.invoke();
    // The cycle belongs to this component: a fade another player starts on the animator leaves it running.
    engine::Handle<TriggerRandomAnimations> self = this;
    engine::Handle<engine::Animator> target = a;
    // For a 2 second clip and a pause of 1.5, the entry's trigger is set at 0, kCombatIdle at 2
    // and the next pick happens at 3.5 seconds. Each round replaces the stored handle, so
    // onDisable kills the sequence of the latest round.
    tween = engine::Tweens::sequence()
                .appendInterval(std::max(0.f, entry.duration))
                .appendCallback([target] {
                    if (engine::Animator* animator = target.get()) animator->setTrigger(kCombatIdle);
                })
                .appendInterval(pause)
                .appendCallback([self] {
                    if (TriggerRandomAnimations* owner = self.get()) owner->playNextAnimation();
                })
                .setTarget(this);
}

void TriggerRandomAnimations::onDisable() {
    // This also drops a kCombatIdle still to come, so disabling in the middle of a clip leaves the
    // animator with the entry's trigger as the last one set.
    tween.kill();
}

// Each component that the header declares with PP_TYPE has its counterpart in this list, and a new
// one needs its own line. The nested RandomAnimation is a plain struct and has none.
PP_TYPE_IMPL(SetAnimatorSpeed)
PP_TYPE_IMPL(SetAnimationBool)
PP_TYPE_IMPL(SetAnimationController)
PP_TYPE_IMPL(SetAnimationFloatParameter)
PP_TYPE_IMPL(RestoreAnimatorSpeed)
PP_TYPE_IMPL(SetRootMotion)
PP_TYPE_IMPL(SyncAnimatorSpeeds)
PP_TYPE_IMPL(TriggerAnimation)
PP_TYPE_IMPL(DelayedTriggerAnimation)
PP_TYPE_IMPL(TriggerRandomAnimations)
