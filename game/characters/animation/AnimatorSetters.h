// Small components that change one thing of an animator from scene events: when enabled (or, for
// SetAnimatorSpeed, when the level has loaded) they set a parameter, the controller, the speed, root
// motion or a trigger; some undo their change when disabled. TriggerRandomAnimations keeps a character
// busy with randomly chosen animations, each followed by the trigger kCombatIdle.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/persistent_event.h"
#include "engine/random/float_range.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelLoadedAwareBehavior.h"

// At Loaded: the speed becomes `speed`, at once for a duration of exactly 0, else by a tween from its
// current value (first set to optionalFromSpeed when that is 0 or more). animatorObject, when set, names
// the animator through a level-loading placeholder. When disabled: killTweenOnDisable kills the tween,
// then unassignOnDisable puts the speed found at Loaded back.
class SetAnimatorSpeed : public LevelLoadedAwareBehavior {
    PP_TYPE(SetAnimatorSpeed, LevelLoadedAwareBehavior)
  public:
    engine::Handle<engine::GameObject> animatorObject;
    engine::Handle<engine::Animator> animator;
    float optionalFromSpeed = -1;
    float speed = 0;
    float duration = 0;
    bool unassignOnDisable = false;
    float originalSpeed = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool killTweenOnDisable = false;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<SetAnimatorSpeed>& t);
    void initialize() override;

  protected:
    void onDisable() override;
};

// Sets the bool parameter to `value` when enabled (and root motion on with turnOnApplyRootMotion); with
// unassignOnDisable, to the opposite when disabled.
class SetAnimationBool : public engine::Behaviour {
    PP_TYPE(SetAnimationBool, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    std::string paramName;
    bool value = false;
    bool turnOnApplyRootMotion = false;
    bool unassignOnDisable = false;

    static void describe(engine::TypeBuilder<SetAnimationBool>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// When enabled the animator's controller becomes `controller`.
class SetAnimationController : public engine::Behaviour {
    PP_TYPE(SetAnimationController, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AnimatorController> controller;

    static void describe(engine::TypeBuilder<SetAnimationController>& t);

  protected:
    void onEnable() override;
};

// When enabled the float parameter goes to `value`: at once for a duration of exactly 0, else by a tween
// from its current value. setValue sets it at once.
class SetAnimationFloatParameter : public engine::Behaviour {
    PP_TYPE(SetAnimationFloatParameter, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    std::string parameterName;
    float value = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<SetAnimationFloatParameter>& t);
    void setValue(float v);

  protected:
    void onEnable() override;
};

// When enabled the animator runs at speed 1 again.
class RestoreAnimatorSpeed : public engine::Behaviour {
    PP_TYPE(RestoreAnimatorSpeed, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;

    static void describe(engine::TypeBuilder<RestoreAnimatorSpeed>& t);

  protected:
    void onEnable() override;
};

// When enabled root motion goes on or off as `rootMotion`.
class SetRootMotion : public engine::Behaviour {
    PP_TYPE(SetRootMotion, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    bool rootMotion = false;

    static void describe(engine::TypeBuilder<SetRootMotion>& t);

  protected:
    void onEnable() override;
};

// Each frame `to` takes the speed of `from`.
class SyncAnimatorSpeeds : public engine::Behaviour {
    PP_TYPE(SyncAnimatorSpeeds, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> from;
    engine::Handle<engine::Animator> to;

    static void describe(engine::TypeBuilder<SyncAnimatorSpeeds>& t);

  protected:
    void update() override;
};

// When enabled sets the trigger, switches root motion on and then off as asked (off wins) and leaves the
// animator at speed 1.
class TriggerAnimation : public engine::Behaviour {
    PP_TYPE(TriggerAnimation, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    std::string triggerName;
    bool turnOnApplyRootMotion = false;
    bool turnOffApplyRootMotion = false;

    static void describe(engine::TypeBuilder<TriggerAnimation>& t);
    void triggerAnimation();

  protected:
    void onEnable() override { triggerAnimation(); }
};

// When enabled, sets the trigger `delay` seconds later.
class DelayedTriggerAnimation : public engine::Behaviour {
    PP_TYPE(DelayedTriggerAnimation, engine::Behaviour)
  public:
    engine::Handle<engine::Animator> animator;
    std::string triggerName;
    float delay = 0;

    static void describe(engine::TypeBuilder<DelayedTriggerAnimation>& t);

  protected:
    void onEnable() override;

  private:
    engine::Task triggerLater(float seconds);
};

// While enabled: picks an entry at random, sets its trigger, waits the entry's clip length, sets
// kCombatIdle, waits a pause drawn from the entry's range, and picks again. Disabling ends the cycle. An
// empty list is a content error (logged once per enabling) and plays nothing.
class TriggerRandomAnimations : public engine::Behaviour {
    PP_TYPE(TriggerRandomAnimations, engine::Behaviour)
  public:
    static constexpr const char* kCombatIdle = "CombatIdle";

    struct RandomAnimation {
        std::string animationName;
        std::string triggerName;
        engine::FloatRange delayBeforeNext;
        float duration = 0;  // the clip's length, filled at enabling
        // duration = the length of the clip animationName (0, with a warning, when there is none).
        void initialize(const engine::Animator* animator);
        static void describe(engine::StructBuilder<RandomAnimation>& b);
    };

    std::vector<RandomAnimation> animations;
    engine::Handle<engine::Animator> animator;
    engine::PersistentEvent<> animationPlayedListeners;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<TriggerRandomAnimations>& t);
    void playNextAnimation();

  protected:
    void onEnable() override;
    void onDisable() override;
};
