// Scripted movement of characters and objects inside levels: a walk to a marker (straight, in the parent's
// space or through waypoints) with a walk animation and an idle one at the end, a ride along a Bézier path
// facing the direction of travel, an object following a moving target, and an animator whose playback
// speed follows the object's real speed. Movement uses tweens and, for paths, MoveAlongPath; animations
// are started by trigger or through the clip player (AnimationUtils::playWithFade).
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/content/persistent_event.h"
#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/FlagsVector3.h"
#include "game/util/SmoothFollowTransform.h"
#include "game/util/TweenAwareBehavior.h"

// Walks the animator's object to this component's transform (the marker) over `duration` seconds, with
// the walk trigger (or walkClip) while moving and the idle trigger (or idleClip) from idleFadeDuration
// before the end, turning as `rotation` says. Waypoints are walked in turn, each segment taking its share
// of the duration by length (a segment of length 0 takes no time). Disabling kills the move.
class MoveAnimatorCharacterTo : public TweenAwareBehavior {
    PP_TYPE(MoveAnimatorCharacterTo, TweenAwareBehavior)
  public:
    enum class RotationType {
        None = 0,
        RotateAtStart = 1,
        RotateAtEnd = 2,
        RotateForDuration = 3,
        RotateToMovementAndAtEnd = 4,
        RotateToMovement = 5
    };
    static constexpr float kWalkFadeSeconds = 0.25f;
    static constexpr float kStartTurnSeconds = 0.25f;
    static constexpr float kEndTurnSeconds = 0.5f;
    static constexpr float kTurnBlend = 0.25f;

    engine::Handle<engine::Animator> animator;
    float duration = 1;
    RotationType rotation = RotationType::RotateAtEnd;
    std::string walk = "Walk";
    std::string idle = "Idle";
    engine::Handle<engine::AnimationClip> walkClip;
    engine::Handle<engine::AnimationClip> idleClip;
    engine::Ease ease = engine::Ease::Unset;
    bool moving = false;
    engine::TweenHandle tween;
    bool local = false;
    std::vector<engine::Handle<engine::Transform>> waypoints;
    engine::Vector3 lastPosition;
    float idleFadeDuration = 0.25f;
    bool applyRootMotion = false;

    static void describe(engine::TypeBuilder<MoveAnimatorCharacterTo>& t);
    // The seconds each straight move of a walk from `start` through `points` takes.
    static std::vector<float> segmentDurations(engine::Vector3 start,
                                               const std::vector<engine::Vector3>& points, float duration);

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    engine::Task idleLater(float seconds);
    void playAnimation(const std::string& trigger, engine::AnimationClip* clip, float fade);
};

// When the level starts, moves movedObject to this transform over `duration`, turning as `rotation` says.
class MoveTransformCharacterTo : public LevelStartAwareBehavior {
    PP_TYPE(MoveTransformCharacterTo, LevelStartAwareBehavior)
  public:
    engine::Handle<engine::Transform> movedObject;
    float duration = 1;
    MoveAnimatorCharacterTo::RotationType rotation = MoveAnimatorCharacterTo::RotationType::RotateAtEnd;
    bool moving = false;

    static void describe(engine::TypeBuilder<MoveTransformCharacterTo>& t);
    void initialize() override;

  protected:
    void update() override;

  private:
    engine::Task stopLater(float seconds);
};

// Faces the moved object (optionalTransformToOrient, the animator's, else its own) along its horizontal
// displacement and switches the animator between the movement and idle animations as it starts and
// stops moving (stopping counts after 0.25 s without moving).
class OrientAndAnimateAccordingToMovement : public engine::Behaviour {
    PP_TYPE(OrientAndAnimateAccordingToMovement, engine::Behaviour)
  public:
    static constexpr float kStopSeconds = 0.25f;

    SmoothFollowTransform::UpdateType updateType = SmoothFollowTransform::UpdateType::Update;
    engine::Handle<engine::Animator> animator;
    std::string movementAnimationTrigger;
    std::string idleAnimationTrigger;
    engine::Vector3 lastPosition;
    bool moving = false;
    float movingChangeTimestamp = 0;
    float didMoveDistanceThreshold = 0.15f;
    bool animate = true;
    bool rotate = true;
    float rotationSmoothing = 0.8f;
    engine::Handle<engine::Transform> optionalTransformToOrient;
    bool triggerLocked = false;
    bool setTriggers = false;

    static void describe(engine::TypeBuilder<OrientAndAnimateAccordingToMovement>& t);

    // Takes the current position as the last one.
    void reset();
    bool isMoving() const { return moving; }
    void setMoving(bool value);
    void setMovementAnimationTrigger(const std::string& trigger) { movementAnimationTrigger = trigger; }
    void setIdleAnimationTrigger(const std::string& trigger) { idleAnimationTrigger = trigger; }
    void lockAnimationTrigger(float seconds);
    void triggerAnimation();
    // One step, at the chosen update point.
    void step();

  protected:
    void start() override { reset(); }
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    engine::Transform* moved();
    engine::Task unlockAfter(float seconds);
};

// Carries the animator's object along the path from fromPathTime to toPathTime (fractions of its length)
// over `duration`, facing its way and switching between the two animation triggers; the helpers it adds
// go 0.5 s after the end.
class MoveAnimatorCharacterAlongPath : public engine::Behaviour {
    PP_TYPE(MoveAnimatorCharacterAlongPath, engine::Behaviour)
  public:
    static constexpr float kCleanUpSeconds = 0.5f;

    engine::Handle<engine::Animator> animator;
    float duration = 1;
    engine::Handle<engine::PathCreator> bezierPath;
    std::string movementAnimationTrigger;
    std::string idleAnimationTrigger;
    float fromPathTime = 0;
    float toPathTime = 1;

    static void describe(engine::TypeBuilder<MoveAnimatorCharacterAlongPath>& t);

  protected:
    void start() override;

  private:
    engine::Task run();
};

// The same for a plain transform (transformToOrient), with an ease and no animations.
class MoveTransformCharacterAlongPath : public engine::Behaviour {
    PP_TYPE(MoveTransformCharacterAlongPath, engine::Behaviour)
  public:
    float duration = 1;
    engine::Handle<engine::PathCreator> bezierPath;
    engine::Handle<engine::Transform> transformToOrient;
    float fromPathTime = 0;
    float toPathTime = 1;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<MoveTransformCharacterAlongPath>& t);

  protected:
    void start() override;

  private:
    engine::Task run();
};

// Steps the animator's object towards followedObj at `speed` while it is farther than targetVicinity,
// with the walk trigger while moving and the idle one after stopping; a stop and restart within
// kTriggerDelaySeconds sets no trigger.
class FollowingAnimatorCharacter : public engine::Behaviour {
    PP_TYPE(FollowingAnimatorCharacter, engine::Behaviour)
  public:
    static constexpr float kTriggerDelaySeconds = 0.5f;

    engine::Handle<engine::Animator> animator;
    std::string walk = "Walk";
    std::string idle = "Idle";
    bool moving = false;
    engine::Handle<engine::Transform> followedObj;
    float speed = 0;
    float targetVicinity = 0;
    engine::Vector3 lastTargetPosition;
    engine::Handle<engine::Transform> animatorTransform;
    bool lastTriggerWasMoving = false;
    engine::TaskHandle triggerTask;

    static void describe(engine::TypeBuilder<FollowingAnimatorCharacter>& t);
    void setMoving(bool value);

  protected:
    void start() override;
    void update() override;

  private:
    engine::Task triggerLater(float seconds);
};

// The same for a plain transform (movedObj), on the axes set in ignoredAxis, raising stopMovingListeners
// at every stop.
class FollowingTransformCharacter : public engine::Behaviour {
    PP_TYPE(FollowingTransformCharacter, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> movedObj;
    bool moving = false;
    engine::Handle<engine::Transform> followedObj;
    float speed = 0;
    float targetVicinity = 0;
    engine::Vector3 lastTargetPosition;
    bool lastTriggerWasMoving = false;
    engine::TaskHandle triggerTask;
    engine::PersistentEvent<> stopMovingListeners;
    FlagsVector3 ignoredAxis{true, true, true};

    static void describe(engine::TypeBuilder<FollowingTransformCharacter>& t);
    void setMoving(bool value);

  protected:
    void update() override;

  private:
    engine::Task triggerLater(float seconds);
};

// Runs its own animator at the object's speed over referenceSpeed × baseSpeed, kept within the limits. A
// frame without time (a pause, time scale 0) changes nothing.
class AnimatorSpeedByMovement : public engine::Behaviour {
    PP_TYPE(AnimatorSpeedByMovement, engine::Behaviour)
  public:
    float baseSpeed = 1;
    float referenceSpeed = 5;
    float minAnimatorSpeed = 0;
    float maxAnimatorSpeed = 1;
    engine::Handle<engine::Animator> animator;
    engine::Vector3 lastPosition;

    static void describe(engine::TypeBuilder<AnimatorSpeedByMovement>& t);

  protected:
    void start() override;
    void update() override;
};

PP_ENUM(MoveAnimatorCharacterTo::RotationType, {MoveAnimatorCharacterTo::RotationType::None, "None"},
        {MoveAnimatorCharacterTo::RotationType::RotateAtStart, "RotateAtStart"},
        {MoveAnimatorCharacterTo::RotationType::RotateAtEnd, "RotateAtEnd"},
        {MoveAnimatorCharacterTo::RotationType::RotateForDuration, "RotateForDuration"},
        {MoveAnimatorCharacterTo::RotationType::RotateToMovementAndAtEnd, "RotateToMovementAndAtEnd"},
        {MoveAnimatorCharacterTo::RotationType::RotateToMovement, "RotateToMovement"})
