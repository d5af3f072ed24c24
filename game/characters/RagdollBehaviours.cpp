/*
 * Applies the values set in level content to a ragdoll or its puppet behaviour, and watches the
 * puppet behaviour's state for events. The setters resolve their handle when they start or are
 * enabled, then either write the value directly or hand it to a tween that runs on without them.
 * Work that spans frames runs in tasks, which look their handles up again after waiting because
 * the ragdoll may be gone by then. The two event behaviours poll in update instead, and stay
 * silent while their handle is empty.
 */
#include "game/characters/RagdollBehaviours.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/characters/PuppetUtils.h"
#include "game/core/LevelLoadingUtils.h"

using engine::Ragdoll;

namespace {

// The ragdoll a behaviour works on, or none after one warning naming the behaviour's object.
Ragdoll* requirePuppet(const engine::Behaviour& owner, const engine::Handle<Ragdoll>& puppet) {
    if (Ragdoll* found = puppet.get()) return found;
    engine::Log::warning(
        std::string(owner.type().name()) + " on " + owner.gameObject().name() + " has no ragdoll", &owner);
    return nullptr;
}

// One kinematic frame clears the bodies' motion; with `stayKinematic` the ragdoll keeps still for good.
engine::Task doCalmDownPuppet(engine::Handle<Ragdoll> puppet, bool stayKinematic) {
    // Only an Active ragdoll is touched, so one that content keeps in another mode is not switched
    // to Active at the end. The handle is tested first because the mode is read through it.
    if (!puppet.get() || puppet->mode() != Ragdoll::Mode::Active) co_return;
    puppet->setMode(Ragdoll::Mode::Kinematic);
    if (stayKinematic) co_return;
    co_await engine::nextFrame();
    // The ragdoll can be destroyed during the awaited frame, so the handle is checked again. It
    // was passed by value and therefore lives in the coroutine itself.
    if (puppet.get()) puppet->setMode(Ragdoll::Mode::Active);
}

}  // namespace

void SetRagdollMappingWeight::describe(engine::TypeBuilder<SetRagdollMappingWeight>& t) {
    t.field("puppet", &SetRagdollMappingWeight::puppet)
        .field("mappingWeight", &SetRagdollMappingWeight::mappingWeight)
        .field("duration", &SetRagdollMappingWeight::duration)
        .field("setKinematic", &SetRagdollMappingWeight::setKinematic);
}

void SetRagdollMappingWeight::initialize() {
    Ragdoll* target = requirePuppet(*this, puppet);
    if (!target) return;
    // With no fade to wait for, the weight is written and finish runs in the same call.
    if (duration == 0) {
        target->mappingWeight = mappingWeight;
        finish();
        return;
    }
    // The callback comes after the fade in the sequence, so the ragdoll is calmed only once the
    // weight has arrived. It holds a handle, not `this`, since the component may be destroyed
    // while the fade runs.
    engine::Tweens::sequence()
        .append(PuppetUtils::DOMappingWeight(target, mappingWeight, duration))
        .appendCallback([self = engine::Handle<SetRagdollMappingWeight>(this)] {
            if (self.get()) self->finish();
        });
}

// Does not go through finish, so setting 0 here does not calm the ragdoll. The weight is stored
// even when there is no ragdoll.
void SetRagdollMappingWeight::setMappingWeight(float weight) {
    mappingWeight = weight;
    if (Ragdoll* target = requirePuppet(*this, puppet)) target->mappingWeight = weight;
}

// Reads the fields as they are when the fade ends, not when it began. Weight 0 without
// `setKinematic` gives one kinematic frame; weight 0.5 with it leaves the ragdoll kinematic;
// weight 0.5 without it does nothing.
void SetRagdollMappingWeight::finish() {
    Ragdoll* target = puppet.get();
    if (!target || !(mappingWeight == 0 || setKinematic)) return;
    // The task belongs to the ragdoll: it ends with it.
    target->startTask(doCalmDownPuppet(puppet, setKinematic));
}

void SetPuppetMuscleWeight::describe(engine::TypeBuilder<SetPuppetMuscleWeight>& t) {
    t.field("puppet", &SetPuppetMuscleWeight::puppet)
        .field("muscleWeight", &SetPuppetMuscleWeight::muscleWeight)
        .field("duration", &SetPuppetMuscleWeight::duration);
}

void SetPuppetMuscleWeight::start() {
    Ragdoll* target = requirePuppet(*this, puppet);
    if (!target) return;
    // The tween's handle is not kept, so disabling this component does not stop the fade.
    if (duration != 0)
        PuppetUtils::DOMuscleWeight(target, muscleWeight, duration);
    else
        target->muscleWeight = muscleWeight;
}

// The stored value also counts if this is called before start, which then goes to the new weight.
void SetPuppetMuscleWeight::setMuscleWeight(float weight) {
    muscleWeight = weight;
    if (Ragdoll* target = requirePuppet(*this, puppet)) target->muscleWeight = weight;
}

// `tween` is runtime state and is not described as a field.
void SetPuppetPinWeight::describe(engine::TypeBuilder<SetPuppetPinWeight>& t) {
    t.field("puppet", &SetPuppetPinWeight::puppet)
        .field("pinWeight", &SetPuppetPinWeight::pinWeight)
        .field("duration", &SetPuppetPinWeight::duration)
        .field("killTweenWhenDisabled", &SetPuppetPinWeight::killTweenWhenDisabled);
}

// Runs on each enable, so a new fade begins from whatever the pin weight is at that moment.
void SetPuppetPinWeight::onEnable() {
    Ragdoll* target = requirePuppet(*this, puppet);
    if (!target) return;
    if (duration != 0)
        tween = PuppetUtils::DOPinWeight(target, pinWeight, duration);
    else
        target->pinWeight = pinWeight;
}

void SetPuppetPinWeight::onDisable() {
    if (tween && killTweenWhenDisabled) {
        // Passing false stops the fade without jumping to its end value. The handle is then
        // cleared so that it no longer refers to the stopped tween.
        tween.kill(false);
        tween = {};
    }
}

void SetPuppetLimbPinWeight::describe(engine::TypeBuilder<SetPuppetLimbPinWeight>& t) {
    t.field("puppet", &SetPuppetLimbPinWeight::puppet)
        .field("limbs", &SetPuppetLimbPinWeight::limbs)
        .field("pinWeight", &SetPuppetLimbPinWeight::pinWeight)
        .field("allOtherLimbsPinWeight", &SetPuppetLimbPinWeight::allOtherLimbsPinWeight)
        .field("duration", &SetPuppetLimbPinWeight::duration);
}

void SetPuppetLimbPinWeight::onEnable() {
    Ragdoll* target = requirePuppet(*this, puppet);
    if (!target) return;
    for (size_t i = 0; i < target->muscles.size(); ++i) {
        engine::Rigidbody* body = target->muscles[i].rigidbody.get();
        // Bodies are compared by identity. The test for a body comes first because an empty entry
        // in `limbs` would otherwise match a muscle without one; such a muscle gets the weight of
        // the others.
        const bool listed = body && std::any_of(limbs.begin(), limbs.end(),
                                                [body](const auto& limb) { return limb.get() == body; });
        const float weight = listed ? pinWeight : allOtherLimbsPinWeight;
        if (duration == 0) {
            target->muscles[i].props.pinWeight = weight;
            continue;
        }
        // One tween per muscle. It captures the index rather than a pointer to the muscle, as the
        // vector may move its elements during the fade, and checks the index each time in case the
        // vector has shrunk.
        engine::Tweens::to(
            target,
            [target, i] { return i < target->muscles.size() ? target->muscles[i].props.pinWeight : 0.f; },
            [target, i](float v) {
                if (i < target->muscles.size()) target->muscles[i].props.pinWeight = v;
            },
            weight, duration);
    }
}

void SetPuppetBehaviorMuscleSpring::describe(engine::TypeBuilder<SetPuppetBehaviorMuscleSpring>& t) {
    t.field("puppet", &SetPuppetBehaviorMuscleSpring::puppet)
        .field("muscleSpring", &SetPuppetBehaviorMuscleSpring::muscleSpring)
        .field("duration", &SetPuppetBehaviorMuscleSpring::duration);
}

void SetPuppetBehaviorMuscleSpring::onEnable() {
    Ragdoll* target = requirePuppet(*this, puppet);
    if (!target) return;
    // There is no separate branch for a zero duration; it goes to the tween library like any
    // other.
    engine::Tweens::to(
        target, [target] { return target->muscleSpring; }, [target](float v) { target->muscleSpring = v; },
        muscleSpring, duration);
}

void SetRagdollMode::describe(engine::TypeBuilder<SetRagdollMode>& t) {
    t.field("puppet", &SetRagdollMode::puppet).field("mode", &SetRagdollMode::mode);
}

void SetRagdollMode::start() {
    if (Ragdoll* target = requirePuppet(*this, puppet)) target->setMode(mode);
}

void SetRagdollState::describe(engine::TypeBuilder<SetRagdollState>& t) {
    t.field("puppet", &SetRagdollState::puppet).field("state", &SetRagdollState::state);
}

void SetRagdollState::start() {
    if (Ragdoll* target = requirePuppet(*this, puppet)) target->setState(state);
}

void SetRagdollBehaviourState::describe(engine::TypeBuilder<SetRagdollBehaviourState>& t) {
    t.field("state", &SetRagdollBehaviourState::state)
        .field("ragdollBehaviour", &SetRagdollBehaviourState::ragdollBehaviour);
}

void SetRagdollBehaviourState::onEnable() {
    // Needs its own warning because requirePuppet takes a ragdoll handle, and this one refers to a
    // puppet behaviour.
    if (engine::PuppetBehaviour* behaviour = ragdollBehaviour.get())
        behaviour->setState(state);
    else
        engine::Log::warning(
            "SetRagdollBehaviourState on " + gameObject().name() + " has no puppet behaviour", this);
}

void RealignPuppet::describe(engine::TypeBuilder<RealignPuppet>& t) {
    t.field("character", &RealignPuppet::character)
        .field("puppet", &RealignPuppet::puppet)
        .field("waitForExtraFrame", &RealignPuppet::waitForExtraFrame);
}

void RealignPuppet::initialize() {
    startTask(doRealign());
}

engine::Task RealignPuppet::doRealign() {
    co_await engine::nextFrame();
    // Replaces whatever `puppet` held before with the ragdoll found through `character`. Without
    // one the task ends here and the component stays on its object.
    puppet = LevelLoadingUtils::getObject<Ragdoll>(character.get());
    if (!puppet.get()) co_return;
    puppet->setMode(Ragdoll::Mode::Kinematic);
    // With the frame awaited at the start, Active returns in the fourth frame after initialize, or
    // about a second later with `waitForExtraFrame`.
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::nextFrame();
    if (waitForExtraFrame) co_await engine::waitSeconds(1);
    if (puppet.get()) puppet->setMode(Ragdoll::Mode::Active);
    // Comes last because nothing may use the component afterwards; it is reached even if the
    // ragdoll vanished during the wait.
    engine::destroy(this);
}

void TriggerEventOnPuppetState::describe(engine::TypeBuilder<TriggerEventOnPuppetState>& t) {
    t.field("listeners", &TriggerEventOnPuppetState::listeners)
        .field("puppet", &TriggerEventOnPuppetState::puppet)
        .field("desiredState", &TriggerEventOnPuppetState::desiredState)
        .field("triggerOnlyOnce", &TriggerEventOnPuppetState::triggerOnlyOnce);
}

void TriggerEventOnPuppetState::update() {
    engine::PuppetBehaviour* behaviour = puppet.get();
    if (!behaviour) return;
    const engine::PuppetBehaviour::State current = behaviour->state();
    // Fires on entry, not while the state lasts. With Puppet desired, the frames Puppet, Puppet,
    // other, Puppet fire in the first and fourth when `triggerOnlyOnce` is off.
    if (current == desiredState && (!hasLastState || lastState != current)) {
        listeners.invoke();
        if (triggerOnlyOnce) setEnabled(false);
    }
    // Recorded after the comparison, in the firing frame too, so a component enabled again later
    // still compares with the last state it saw.
    hasLastState = true;
    lastState = current;
}

void TriggerEventWhenRegainedPuppetState::describe(
    engine::TypeBuilder<TriggerEventWhenRegainedPuppetState>& t) {
    t.field("puppetBehavior", &TriggerEventWhenRegainedPuppetState::puppetBehavior)
        .field("listeners", &TriggerEventWhenRegainedPuppetState::listeners);
}

void TriggerEventWhenRegainedPuppetState::update() {
    engine::PuppetBehaviour* behaviour = puppetBehavior.get();
    if (!behaviour || triggered) return;
    state = behaviour->state();
    if (state != engine::PuppetBehaviour::State::Puppet) return;
    // Set before the listeners run and tested at the top, so they are raised at most once even if
    // update runs again before the component is gone.
    triggered = true;
    listeners.invoke();
    engine::destroy(this);
}

// Each class that uses PP_TYPE in the header has its counterpart here; a new behaviour needs both.
PP_TYPE_IMPL(SetRagdollMappingWeight)
PP_TYPE_IMPL(SetPuppetMuscleWeight)
PP_TYPE_IMPL(SetPuppetPinWeight)
PP_TYPE_IMPL(SetPuppetLimbPinWeight)
PP_TYPE_IMPL(SetPuppetBehaviorMuscleSpring)
PP_TYPE_IMPL(SetRagdollMode)
PP_TYPE_IMPL(SetRagdollState)
PP_TYPE_IMPL(SetRagdollBehaviourState)
PP_TYPE_IMPL(RealignPuppet)
PP_TYPE_IMPL(TriggerEventOnPuppetState)
PP_TYPE_IMPL(TriggerEventWhenRegainedPuppetState)
