// Small behaviours that level content puts on characters to set or fade one property of the active
// ragdoll (a master weight, the muscle spring, per-limb pin weights, the mode, the state, the puppet
// behaviour's state), to settle a ragdoll by holding it kinematic for a moment (RealignPuppet), and to raise
// an event when the puppet behaviour reaches a state. The setters act once per start (or per enable, as each
// says) and leave their tweens running. A behaviour without its ragdoll logs that once and does nothing.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"

// At Started: fades the mapping weight to `mappingWeight` over `duration` (or sets it when the duration is
// 0); a fade to 0, or with `setKinematic`, then calms the ragdoll: one kinematic frame that clears the
// bodies' motion before Active again, or kinematic for good with `setKinematic`. A ragdoll that is not
// Active keeps its mode.
class SetRagdollMappingWeight : public LevelStartAwareBehavior {
    PP_TYPE(SetRagdollMappingWeight, LevelStartAwareBehavior)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    float mappingWeight = 0;
    float duration = 0.5f;
    bool setKinematic = false;

    static void describe(engine::TypeBuilder<SetRagdollMappingWeight>& t);
    void initialize() override;
    // Stores the weight and sets it at once (for level events).
    void setMappingWeight(float weight);

  private:
    void finish();
};

// At start: fades (or, with a zero duration, sets) the muscle weight.
class SetPuppetMuscleWeight : public engine::Behaviour {
    PP_TYPE(SetPuppetMuscleWeight, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    float muscleWeight = 0;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<SetPuppetMuscleWeight>& t);
    void setMuscleWeight(float weight);

  protected:
    void start() override;
};

// When enabled: fades (or sets) the pin weight; when disabled with `killTweenWhenDisabled`, stops the fade
// where it is.
class SetPuppetPinWeight : public engine::Behaviour {
    PP_TYPE(SetPuppetPinWeight, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    float pinWeight = 0;
    float duration = 0.5f;
    bool killTweenWhenDisabled = false;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<SetPuppetPinWeight>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// When enabled: every muscle's own pin weight goes to `pinWeight` when its body is one of `limbs`, else to
// `allOtherLimbsPinWeight`, over `duration` (at once for 0).
class SetPuppetLimbPinWeight : public engine::Behaviour {
    PP_TYPE(SetPuppetLimbPinWeight, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    std::vector<engine::Handle<engine::Rigidbody>> limbs;
    float pinWeight = 0;
    float allOtherLimbsPinWeight = 0;
    float duration = 0;

    static void describe(engine::TypeBuilder<SetPuppetLimbPinWeight>& t);

  protected:
    void onEnable() override;
};

// When enabled: fades the ragdoll's muscle spring to `muscleSpring`.
class SetPuppetBehaviorMuscleSpring : public engine::Behaviour {
    PP_TYPE(SetPuppetBehaviorMuscleSpring, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    float muscleSpring = 0;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<SetPuppetBehaviorMuscleSpring>& t);

  protected:
    void onEnable() override;
};

// At start: sets the ragdoll's mode.
class SetRagdollMode : public engine::Behaviour {
    PP_TYPE(SetRagdollMode, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    engine::Ragdoll::Mode mode = engine::Ragdoll::Mode::Active;

    static void describe(engine::TypeBuilder<SetRagdollMode>& t);

  protected:
    void start() override;
};

// At start: sets the ragdoll's state.
class SetRagdollState : public engine::Behaviour {
    PP_TYPE(SetRagdollState, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    engine::Ragdoll::State state = engine::Ragdoll::State::Alive;

    static void describe(engine::TypeBuilder<SetRagdollState>& t);

  protected:
    void start() override;
};

// When enabled: switches the puppet behaviour to `state`.
class SetRagdollBehaviourState : public engine::Behaviour {
    PP_TYPE(SetRagdollBehaviourState, engine::Behaviour)
  public:
    engine::PuppetBehaviour::State state = engine::PuppetBehaviour::State::Puppet;
    engine::Handle<engine::PuppetBehaviour> ragdollBehaviour;

    static void describe(engine::TypeBuilder<SetRagdollBehaviourState>& t);

  protected:
    void onEnable() override;
};

// At Started (at once when added later): a frame later holds the ragdoll found on `character` (through its
// placeholder) kinematic for three frames, plus a second with `waitForExtraFrame`, so it snaps to the
// animated pose; then Active again, and the component removes itself.
class RealignPuppet : public LevelStartAwareBehavior {
    PP_TYPE(RealignPuppet, LevelStartAwareBehavior)
  public:
    engine::Handle<engine::GameObject> character;
    engine::Handle<engine::Ragdoll> puppet;
    bool waitForExtraFrame = false;

    static void describe(engine::TypeBuilder<RealignPuppet>& t);
    void initialize() override;

  private:
    engine::Task doRealign();
};

// Each frame: raises `listeners` on each entry of the puppet behaviour into `desiredState` (a behaviour
// already in it fires in the first frame); with `triggerOnlyOnce` it then disables itself.
class TriggerEventOnPuppetState : public engine::Behaviour {
    PP_TYPE(TriggerEventOnPuppetState, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    engine::Handle<engine::PuppetBehaviour> puppet;
    engine::PuppetBehaviour::State desiredState = engine::PuppetBehaviour::State::Puppet;
    bool hasLastState = false;
    engine::PuppetBehaviour::State lastState = engine::PuppetBehaviour::State::Puppet;
    bool triggerOnlyOnce = true;

    static void describe(engine::TypeBuilder<TriggerEventOnPuppetState>& t);

  protected:
    void update() override;
};

// Each frame: copies the puppet behaviour's state; once it is Puppet, raises `listeners` and removes itself.
class TriggerEventWhenRegainedPuppetState : public engine::Behaviour {
    PP_TYPE(TriggerEventWhenRegainedPuppetState, engine::Behaviour)
  public:
    engine::Handle<engine::PuppetBehaviour> puppetBehavior;
    engine::PuppetBehaviour::State state = engine::PuppetBehaviour::State::Puppet;
    engine::PersistentEvent<> listeners;
    bool triggered = false;

    static void describe(engine::TypeBuilder<TriggerEventWhenRegainedPuppetState>& t);

  protected:
    void update() override;
};
