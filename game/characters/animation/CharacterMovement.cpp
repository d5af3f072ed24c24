/*
 * Moves characters and plain objects through a level in three ways and keeps facing and animation
 * in step with the motion. The walks to a marker hand the motion to a tween and start a task that
 * clears `moving` shortly before the end, which hands over from turning in update() to the closing
 * turn. The path rides add two helper components, one that carries the object and one that watches
 * its real displacement to turn it and choose the animation, and remove both after a wait. The
 * followers compute their own step each frame. All of these turn through turnTowards(), and tasks
 * fetch their handles again after a wait, as the objects may be gone by then.
 */
#include "game/characters/animation/CharacterMovement.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/animation/AnimationUtils.h"
#include "game/util/MoveBehaviours.h"

using Rotation = MoveAnimatorCharacterTo::RotationType;

namespace {

// Drops the height, so that rising or falling on the spot does not count as movement and a slope
// does not tilt the facing.
engine::Vector3 horizontal(engine::Vector3 v) {
    return {v.x, 0, v.z};
}

// Turns `t` part of the way (a normalised blend at `blend`) towards looking along `direction`.
void turnTowards(engine::Transform& t, engine::Vector3 direction, float blend) {
    // A direction of almost no length has no facing to give, so the rotation stays as it is. The
    // blend applies per call, not per second: at 0.25, roughly 0.75 of a small angle is left after
    // one call and 0.75^4, about 0.32, after four.
    if (direction.magnitude() <= 1e-5f) return;
    t.setRotation(engine::Quaternion::lerp(t.rotation(), engine::Quaternion::lookRotation(direction), blend));
}

}  // namespace

// ---- MoveAnimatorCharacterTo ----

void MoveAnimatorCharacterTo::describe(engine::TypeBuilder<MoveAnimatorCharacterTo>& t) {
    // `tween` is not in the list: it is a running handle that start() fills in.
    t.field("animator", &MoveAnimatorCharacterTo::animator)
        .field("duration", &MoveAnimatorCharacterTo::duration)
        .field("rotation", &MoveAnimatorCharacterTo::rotation)
        .field("walk", &MoveAnimatorCharacterTo::walk)
        .field("idle", &MoveAnimatorCharacterTo::idle)
        .field("walkClip", &MoveAnimatorCharacterTo::walkClip)
        .field("idleClip", &MoveAnimatorCharacterTo::idleClip)
        .field("ease", &MoveAnimatorCharacterTo::ease)
        .field("moving", &MoveAnimatorCharacterTo::moving)
        .field("local", &MoveAnimatorCharacterTo::local)
        .field("waypoints", &MoveAnimatorCharacterTo::waypoints)
        .field("lastPosition", &MoveAnimatorCharacterTo::lastPosition)
        .field("idleFadeDuration", &MoveAnimatorCharacterTo::idleFadeDuration)
        .field("applyRootMotion", &MoveAnimatorCharacterTo::applyRootMotion);
}

// Measures each leg, then scales the lengths so that they add up to the duration, which gives the
// same speed on all legs. From (0,0,0) through (3,0,0) and (3,0,1) in 8 seconds the lengths are 3
// and 1, so the result is 6 and 2. It holds one entry per point in the same order, and start()
// relies on that when it indexes both lists together.
std::vector<float> MoveAnimatorCharacterTo::segmentDurations(engine::Vector3 start,
                                                             const std::vector<engine::Vector3>& points,
                                                             float duration) {
    std::vector<float> lengths;
    float total = 0;
    for (engine::Vector3 p : points) {
        lengths.push_back((p - start).magnitude());
        total += lengths.back();
        // The parameter is a copy and serves as the previous point, so each length runs from one
        // point to the next and not from the origin of the walk.
        start = p;
    }
    // A walk of no length at all has nothing to share out: every segment takes no time.
    for (float& l : lengths)
        l = total > 0 ? l * duration / total : 0;
    return lengths;
}

// A trigger wins over a clip, and with neither the animator is left alone. As `walk` and `idle`
// have default names, a clip plays only once the matching name has been cleared. `fade` matters
// for clips only.
void MoveAnimatorCharacterTo::playAnimation(const std::string& trigger, engine::AnimationClip* clip,
                                            float fade) {
    engine::Animator* a = animator.get();
    if (!a) return;
    if (!trigger.empty())
        a->setTrigger(trigger);
    else if (clip)
        AnimationUtils::playWithFade(a, clip, fade, true, true, 0, false);
}

// The object that moves is the animator's, while this component's own transform is the goal. The
// goal position is read once here, so a marker that moves later does not redirect the tween,
// although update() and the closing turn read the marker afresh.
void MoveAnimatorCharacterTo::start() {
    engine::Animator* a = animator.get();
    if (!a) {
        engine::Log::error("MoveAnimatorCharacterTo on " + gameObject().name() + " has no animator", this);
        return;
    }
    engine::Transform* moved = &a->transform();
    engine::Transform& marker = transform();
    playAnimation(walk, walkClip.get(), kWalkFadeSeconds);

    engine::TweenHandle move;
    // The goal is converted into the parent's space once, so the walk stays right relative to a
    // parent that itself moves, such as a platform. This case comes first: with `local` set,
    // waypoints play no part in the tween.
    if (local) {
        engine::Transform* parent = moved->parent();
        const engine::Vector3 goal =
            parent ? parent->inverseTransformPoint(marker.position()) : marker.position();
        move = engine::tween::localMove(moved, goal, duration).setEase(engine::Ease::Linear);
    } else if (!waypoints.empty()) {
        // The marker is the last stop of a waypoint walk. It is added to the field itself, and the
        // test keeps it from being added twice when the list already ends with it.
        if (waypoints.back().get() != &marker) waypoints.push_back(&marker);
        std::vector<engine::Vector3> points;
        // Empty handles are left out before the durations are shared, so the remaining legs still
        // fill the whole duration.
        for (const auto& w : waypoints)
            if (const engine::Transform* p = w.get()) points.push_back(p->position());
        const std::vector<float> seconds = segmentDurations(moved->position(), points, duration);
        engine::SequenceHandle sequence = engine::Tweens::sequence();
        // The legs are linear and timed by length, so the character does not speed up or slow down
        // at a waypoint.
        for (size_t i = 0; i < points.size(); ++i)
            sequence.append(engine::tween::move(moved, points[i], seconds[i]).setEase(engine::Ease::Linear));
        sequence.setTarget(moved);
        move = sequence;
    } else {
        move = engine::tween::move(moved, marker.position(), duration).setEase(engine::Ease::Linear);
    }
    // Set on the single move or on the sequence as a whole; the legs inside a sequence keep their
    // linear ease. Unset leaves the linear ease from above.
    if (ease != engine::Ease::Unset) move.setEase(ease);
    // Kept so that onDisable() can kill the move; the turn tweens below are not stored in it.
    tween = registerTween(move);

    if (rotation == Rotation::RotateAtStart)
        engine::tween::rotateQuaternion(moved, marker.rotation(), kStartTurnSeconds);
    else if (rotation == Rotation::RotateForDuration)
        engine::tween::rotateQuaternion(moved, marker.rotation(), duration);
    // Both are set before the task starts: idleLater() clears `moving`, and update() measures its
    // first displacement from lastPosition.
    moving = true;
    lastPosition = moved->position();
    // The idle animation begins its fade before arrival: a duration of 2 with a fade of 0.25 waits
    // 1.75 seconds. A fade longer than the walk gives a wait of 0 instead of a negative one.
    startTask(idleLater(std::max(0.f, duration - idleFadeDuration)));
}

// Clearing `moving` first stops update() from turning the object, which would otherwise work
// against the closing turn. That turn takes 0.5 seconds and starts idleFadeDuration before the
// end, so with the default of 0.25 it finishes about 0.25 seconds after arrival. Root motion is
// only ever switched on here, and only when the field asks for it; it is never switched off.
engine::Task MoveAnimatorCharacterTo::idleLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    moving = false;
    engine::Animator* a = animator.get();
    if (!a) co_return;
    if (applyRootMotion) a->applyRootMotion = true;
    playAnimation(idle, idleClip.get(), idleFadeDuration);
    if (rotation == Rotation::RotateAtEnd || rotation == Rotation::RotateToMovementAndAtEnd)
        engine::tween::rotateQuaternion(&a->transform(), transform().rotation(), kEndTurnSeconds);
}

void MoveAnimatorCharacterTo::update() {
    if (!moving || (rotation != Rotation::RotateToMovementAndAtEnd && rotation != Rotation::RotateToMovement))
        return;
    engine::Animator* a = animator.get();
    if (!a) return;
    engine::Transform& moved = a->transform();
    // Without waypoints the way ahead is simply towards the marker. With them the next stop is
    // usually not the marker, so the facing comes from the displacement since the last frame,
    // which must be taken before lastPosition is overwritten. A frame without displacement keeps
    // the facing.
    const engine::Vector3 direction =
        waypoints.empty() ? transform().position() - moved.position() : moved.position() - lastPosition;
    lastPosition = moved.position();
    turnTowards(moved, direction, kTurnBlend);
}

// Also runs when start() found no animator, in which case `tween` was never set.
void MoveAnimatorCharacterTo::onDisable() {
    TweenAwareBehavior::onDisable();
    tween.kill();
}

// ---- MoveTransformCharacterTo ----

void MoveTransformCharacterTo::describe(engine::TypeBuilder<MoveTransformCharacterTo>& t) {
    t.field("movedObject", &MoveTransformCharacterTo::movedObject)
        .field("duration", &MoveTransformCharacterTo::duration)
        .field("rotation", &MoveTransformCharacterTo::rotation)
        .field("moving", &MoveTransformCharacterTo::moving);
}

// Starts the move once, towards the position the marker has at this moment. Without a moved object
// `moving` stays false and no task is started.
void MoveTransformCharacterTo::initialize() {
    engine::Transform* moved = movedObject.get();
    if (!moved) return;
    engine::tween::move(moved, transform().position(), duration).setEase(engine::Ease::Linear);
    if (rotation == Rotation::RotateAtStart)
        engine::tween::rotateQuaternion(moved, transform().rotation(),
                                        MoveAnimatorCharacterTo::kStartTurnSeconds);
    else if (rotation == Rotation::RotateForDuration)
        engine::tween::rotateQuaternion(moved, transform().rotation(), duration);
    moving = true;
    // The start turn's length serves here as the lead before the end: a duration of 1 gives a wait
    // of 0.75 seconds, and a duration below 0.25 gives 0.
    startTask(stopLater(std::max(0.f, duration - MoveAnimatorCharacterTo::kStartTurnSeconds)));
}

// Ends the turning in update() before the closing turn begins, so the two do not set the rotation
// against each other. The closing turn lasts 0.5 seconds from a start 0.25 before the end, so it
// runs on for about 0.25 seconds after arrival.
engine::Task MoveTransformCharacterTo::stopLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    moving = false;
    engine::Transform* moved = movedObject.get();
    if (moved && (rotation == Rotation::RotateAtEnd || rotation == Rotation::RotateToMovementAndAtEnd))
        engine::tween::rotateQuaternion(moved, transform().rotation(),
                                        MoveAnimatorCharacterTo::kEndTurnSeconds);
}

// The move is one straight line, so the direction to the marker is also the direction of travel,
// and no last position is needed.
void MoveTransformCharacterTo::update() {
    engine::Transform* moved = movedObject.get();
    if (!moving || !moved || rotation != Rotation::RotateToMovementAndAtEnd) return;
    turnTowards(*moved, transform().position() - moved->position(), MoveAnimatorCharacterTo::kTurnBlend);
}

// ---- OrientAndAnimateAccordingToMovement ----

void OrientAndAnimateAccordingToMovement::describe(
    engine::TypeBuilder<OrientAndAnimateAccordingToMovement>& t) {
    t.field("updateType", &OrientAndAnimateAccordingToMovement::updateType)
        .field("animator", &OrientAndAnimateAccordingToMovement::animator)
        .field("movementAnimationTrigger", &OrientAndAnimateAccordingToMovement::movementAnimationTrigger)
        .field("idleAnimationTrigger", &OrientAndAnimateAccordingToMovement::idleAnimationTrigger)
        .field("lastPosition", &OrientAndAnimateAccordingToMovement::lastPosition)
        .field("moving", &OrientAndAnimateAccordingToMovement::moving)
        .field("movingChangeTimestamp", &OrientAndAnimateAccordingToMovement::movingChangeTimestamp)
        .field("didMoveDistanceThreshold", &OrientAndAnimateAccordingToMovement::didMoveDistanceThreshold)
        .field("animate", &OrientAndAnimateAccordingToMovement::animate)
        .field("rotate", &OrientAndAnimateAccordingToMovement::rotate)
        .field("rotationSmoothing", &OrientAndAnimateAccordingToMovement::rotationSmoothing)
        .field("optionalTransformToOrient", &OrientAndAnimateAccordingToMovement::optionalTransformToOrient)
        .field("triggerLocked", &OrientAndAnimateAccordingToMovement::triggerLocked)
        .field("setTriggers", &OrientAndAnimateAccordingToMovement::setTriggers)
        .operation("reset", &OrientAndAnimateAccordingToMovement::reset)
        .operation("lockAnimationTrigger", &OrientAndAnimateAccordingToMovement::lockAnimationTrigger)
        .operation("triggerAnimation", &OrientAndAnimateAccordingToMovement::triggerAnimation);
}

// Looked up again at each call, so a changed handle takes effect at the next step. Call reset()
// after such a change, or the gap between the old and the new object is measured as movement.
engine::Transform* OrientAndAnimateAccordingToMovement::moved() {
    if (engine::Transform* t = optionalTransformToOrient.get()) return t;
    if (engine::Animator* a = animator.get()) return &a->transform();
    return &transform();
}

// Needed after a jump of the object too, which would otherwise read as movement and start the
// movement animation. It leaves `moving` as it is.
void OrientAndAnimateAccordingToMovement::reset() {
    lastPosition = moved()->position();
}

// The three update callbacks each compare updateType with their own value, so at most one of them
// steps and the distance is not measured twice in a frame. Match it to the point where the object
// is moved.
void OrientAndAnimateAccordingToMovement::update() {
    if (updateType == SmoothFollowTransform::UpdateType::Update) step();
}

void OrientAndAnimateAccordingToMovement::fixedUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::FixedUpdate) step();
}

void OrientAndAnimateAccordingToMovement::lateUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::LateUpdate) step();
}

// Compares the object with the last position that counted, not with the last frame. Small
// displacements therefore add up: with a threshold of 0.15 and 0.06 per step, the measured
// distances are 0.06, 0.12 and 0.18, and the third step counts as movement.
void OrientAndAnimateAccordingToMovement::step() {
    engine::Transform* t = moved();
    const engine::Vector3 position = t->position();
    const engine::Vector3 d = horizontal(position - lastPosition);
    const float distance = d.magnitude();
    if (distance > didMoveDistanceThreshold) {
        setMoving(true);
        lastPosition = position;
    } else if (moving && engine::Time::time() - movingChangeTimestamp > kStopSeconds) {
        lastPosition = position;
        setMoving(false);
    }
    // Turns only on a step that passed the threshold, so jitter on the spot cannot swing the
    // object round.
    if (moving && rotate && distance > didMoveDistanceThreshold) turnTowards(*t, d, rotationSmoothing);
}

// With true the time is renewed even when nothing changes, and this holds off the stop in step()
// as long as movement keeps counting. A call from outside with true on an object at rest therefore
// lasts about kStopSeconds. The animation is started only on a real change, after `moving` has its
// new value, because triggerAnimation() reads it.
void OrientAndAnimateAccordingToMovement::setMoving(bool value) {
    if (value) movingChangeTimestamp = engine::Time::time();
    if (value == moving) return;
    moving = value;
    movingChangeTimestamp = engine::Time::time();
    triggerAnimation();
}

// Starts the animation for the current state and can be called again to repeat it. An empty name
// leaves the animator as it is. setTriggers decides whether the name is set as a trigger or played
// directly.
void OrientAndAnimateAccordingToMovement::triggerAnimation() {
    engine::Animator* a = animator.get();
    if (!animate || !a || triggerLocked) return;
    const std::string& name = moving ? movementAnimationTrigger : idleAnimationTrigger;
    if (name.empty()) return;
    if (setTriggers)
        a->setTrigger(name);
    else
        a->play(name, 0);
}

// During the lock `moving` goes on following the object, but no animation is started, so another
// one can play undisturbed.
void OrientAndAnimateAccordingToMovement::lockAnimationTrigger(float seconds) {
    triggerLocked = true;
    startTask(unlockAfter(seconds));
}

// Starts the animation for the state at the time of unlocking, even if it did not change
// meanwhile. This catches up on changes made during the lock.
engine::Task OrientAndAnimateAccordingToMovement::unlockAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    triggerLocked = false;
    triggerAnimation();
}

// ---- Along a path ----

namespace {

// `from` and `to` are fractions of the path's length. The component is added to `on`, though the
// object it carries may be another one, and removing it is left to the caller.
MoveAlongPath* addFollower(engine::GameObject& on, engine::PathCreator* path, engine::Transform* moved,
                           float duration, float from, float to, engine::Ease ease) {
    auto* follower = on.addComponent<MoveAlongPath>();
    follower->pathCreator = path;
    follower->target = moved;
    follower->duration = duration;
    follower->originalDistanceProgress = from;
    follower->targetDistanceProgress = to;
    follower->ease = ease;
    return follower;
}

}  // namespace

void MoveAnimatorCharacterAlongPath::describe(engine::TypeBuilder<MoveAnimatorCharacterAlongPath>& t) {
    t.field("animator", &MoveAnimatorCharacterAlongPath::animator)
        .field("duration", &MoveAnimatorCharacterAlongPath::duration)
        .field("bezierPath", &MoveAnimatorCharacterAlongPath::bezierPath)
        .field("movementAnimationTrigger", &MoveAnimatorCharacterAlongPath::movementAnimationTrigger)
        .field("idleAnimationTrigger", &MoveAnimatorCharacterAlongPath::idleAnimationTrigger)
        .field("fromPathTime", &MoveAnimatorCharacterAlongPath::fromPathTime)
        .field("toPathTime", &MoveAnimatorCharacterAlongPath::toPathTime);
}

void MoveAnimatorCharacterAlongPath::start() {
    startTask(run());
}

engine::Task MoveAnimatorCharacterAlongPath::run() {
    engine::Animator* a = animator.get();
    if (!a) {
        engine::Log::error("MoveAnimatorCharacterAlongPath on " + gameObject().name() + " has no animator",
                           this);
        co_return;
    }
    // The helper is not told when the ride begins or ends. It sees the object move, starts the
    // movement animation once the distance passes its threshold, and turns the object along the
    // way.
    auto* orienter = gameObject().addComponent<OrientAndAnimateAccordingToMovement>();
    orienter->animator = a;
    orienter->movementAnimationTrigger = movementAnimationTrigger;
    orienter->idleAnimationTrigger = idleAnimationTrigger;
    orienter->setTriggers = true;
    // Kept as handles, not pointers, because the components may be destroyed during the wait.
    engine::Handle<OrientAndAnimateAccordingToMovement> added = orienter;
    engine::Handle<MoveAlongPath> follower =
        addFollower(gameObject(), bezierPath.get(), &a->transform(), duration, fromPathTime, toPathTime,
                    engine::Ease::Linear);
    // The helper needs about 0.25 seconds without movement before it starts the idle animation.
    // With a duration of 3, idle comes at about 3.25 and the clean-up at 3.5; removing the helpers
    // right at the end would leave the character in its movement animation.
    co_await engine::waitSeconds(duration + kCleanUpSeconds);
    if (auto* o = added.get()) engine::destroy(o);
    if (auto* f = follower.get()) engine::destroy(f);
}

void MoveTransformCharacterAlongPath::describe(engine::TypeBuilder<MoveTransformCharacterAlongPath>& t) {
    t.field("duration", &MoveTransformCharacterAlongPath::duration)
        .field("bezierPath", &MoveTransformCharacterAlongPath::bezierPath)
        .field("transformToOrient", &MoveTransformCharacterAlongPath::transformToOrient)
        .field("fromPathTime", &MoveTransformCharacterAlongPath::fromPathTime)
        .field("toPathTime", &MoveTransformCharacterAlongPath::toPathTime)
        .field("ease", &MoveTransformCharacterAlongPath::ease);
}

void MoveTransformCharacterAlongPath::start() {
    startTask(run());
}

engine::Task MoveTransformCharacterAlongPath::run() {
    engine::Transform* moved = transformToOrient.get();
    if (!moved) {
        engine::Log::error(
            "MoveTransformCharacterAlongPath on " + gameObject().name() + " has no transformToOrient", this);
        co_return;
    }
    // No animator is given, so triggerAnimation() returns at once and the helper does nothing but
    // turn the object.
    auto* orienter = gameObject().addComponent<OrientAndAnimateAccordingToMovement>();
    orienter->optionalTransformToOrient = moved;
    engine::Handle<OrientAndAnimateAccordingToMovement> added = orienter;
    engine::Handle<MoveAlongPath> follower =
        addFollower(gameObject(), bezierPath.get(), moved, duration, fromPathTime, toPathTime, ease);
    co_await engine::waitSeconds(duration + MoveAnimatorCharacterAlongPath::kCleanUpSeconds);
    if (auto* o = added.get()) engine::destroy(o);
    if (auto* f = follower.get()) engine::destroy(f);
}

// ---- Followers ----

void FollowingAnimatorCharacter::describe(engine::TypeBuilder<FollowingAnimatorCharacter>& t) {
    t.field("animator", &FollowingAnimatorCharacter::animator)
        .field("walk", &FollowingAnimatorCharacter::walk)
        .field("idle", &FollowingAnimatorCharacter::idle)
        .field("moving", &FollowingAnimatorCharacter::moving)
        .field("followedObj", &FollowingAnimatorCharacter::followedObj)
        .field("speed", &FollowingAnimatorCharacter::speed)
        .field("targetVicinity", &FollowingAnimatorCharacter::targetVicinity)
        .field("lastTargetPosition", &FollowingAnimatorCharacter::lastTargetPosition)
        .field("lastTriggerWasMoving", &FollowingAnimatorCharacter::lastTriggerWasMoving)
        .operation("setMoving", &FollowingAnimatorCharacter::setMoving);
}

// An animator at speed 0 would stand still in its pose while the object moves, so it is set to 1;
// other speeds are kept. The transform is stored here for update(), which does nothing while it is
// empty.
void FollowingAnimatorCharacter::start() {
    engine::Animator* a = animator.get();
    if (!a) return;
    animatorTransform = &a->transform();
    if (a->speed == 0) a->speed = 1;
}

// The state is settled before the step, so the object stays put on the frame in which it comes
// within targetVicinity. The normalised direction makes the speed independent of the distance: 3
// units per second over a frame of 0.02 seconds is a step of 0.06.
void FollowingAnimatorCharacter::update() {
    engine::Transform* moved = animatorTransform.get();
    const engine::Transform* followed = followedObj.get();
    if (!moved || !followed) return;
    const engine::Vector3 d = followed->position() - moved->position();
    lastTargetPosition = followed->position();
    setMoving(d.magnitude() > targetVicinity);
    if (!moving) return;
    moved->setPosition(moved->position() + d.normalized() * speed * engine::Time::deltaTime());
    turnTowards(*moved, d, MoveAnimatorCharacterTo::kTurnBlend);
}

// Only one trigger task runs at a time. A change while one is waiting just alters `moving`, which
// the task reads when it wakes. Stopping at 1.0 and restarting at 1.2 seconds therefore sets no
// trigger at 1.5, because the state again equals the last one triggered.
void FollowingAnimatorCharacter::setMoving(bool value) {
    if (value == moving) return;
    moving = value;
    if (!triggerTask.isRunning()) triggerTask = startTask(triggerLater(value ? 0.f : kTriggerDelaySeconds));
}

engine::Task FollowingAnimatorCharacter::triggerLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    // Emptied after the wait, so a change of `moving` from here on can start a new task.
    triggerTask = {};
    if (moving == lastTriggerWasMoving) co_return;
    lastTriggerWasMoving = moving;
    engine::Animator* a = animator.get();
    if (!a) co_return;
    // The opposite trigger is cleared first; if it were still pending, it could pull the animator
    // back into the state just left.
    a->resetTrigger(moving ? idle : walk);
    a->setTrigger(moving ? walk : idle);
}

void FollowingTransformCharacter::describe(engine::TypeBuilder<FollowingTransformCharacter>& t) {
    t.field("movedObj", &FollowingTransformCharacter::movedObj)
        .field("moving", &FollowingTransformCharacter::moving)
        .field("followedObj", &FollowingTransformCharacter::followedObj)
        .field("speed", &FollowingTransformCharacter::speed)
        .field("targetVicinity", &FollowingTransformCharacter::targetVicinity)
        .field("lastTargetPosition", &FollowingTransformCharacter::lastTargetPosition)
        .field("lastTriggerWasMoving", &FollowingTransformCharacter::lastTriggerWasMoving)
        .field("stopMovingListeners", &FollowingTransformCharacter::stopMovingListeners)
        .field("ignoredAxis", &FollowingTransformCharacter::ignoredAxis)
        .operation("setMoving", &FollowingTransformCharacter::setMoving);
}

void FollowingTransformCharacter::update() {
    engine::Transform* moved = movedObj.get();
    const engine::Transform* followed = followedObj.get();
    if (!moved || !followed) return;
    // Distance, step and turn all use the stripped vector, so an offset on an axis that strip()
    // removes neither starts a move nor affects the facing.
    const engine::Vector3 d = ignoredAxis.strip(followed->position() - moved->position());
    lastTargetPosition = followed->position();
    setMoving(d.magnitude() > targetVicinity);
    if (!moving) return;
    moved->setPosition(moved->position() + d.normalized() * speed * engine::Time::deltaTime());
    turnTowards(*moved, d, MoveAnimatorCharacterTo::kTurnBlend);
}

void FollowingTransformCharacter::setMoving(bool value) {
    if (value == moving) return;
    moving = value;
    if (!triggerTask.isRunning())
        triggerTask = startTask(triggerLater(value ? 0.f : FollowingAnimatorCharacter::kTriggerDelaySeconds));
    // Raised at once on the change to standing, without the delay of the task, and after `moving`
    // is updated, so listeners already find it false. Repeated calls with false raise nothing.
    if (!value) stopMovingListeners.invoke();
}

// There is no animator to trigger here; the task only brings lastTriggerWasMoving into line with
// `moving` after the delay.
engine::Task FollowingTransformCharacter::triggerLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    triggerTask = {};
    if (moving != lastTriggerWasMoving) lastTriggerWasMoving = moving;
}

// ---- AnimatorSpeedByMovement ----

void AnimatorSpeedByMovement::describe(engine::TypeBuilder<AnimatorSpeedByMovement>& t) {
    t.field("baseSpeed", &AnimatorSpeedByMovement::baseSpeed)
        .field("referenceSpeed", &AnimatorSpeedByMovement::referenceSpeed)
        .field("minAnimatorSpeed", &AnimatorSpeedByMovement::minAnimatorSpeed)
        .field("maxAnimatorSpeed", &AnimatorSpeedByMovement::maxAnimatorSpeed)
        .field("lastPosition", &AnimatorSpeedByMovement::lastPosition);
}

// The position is taken here so that the first frame does not measure the distance from the
// default position as speed.
void AnimatorSpeedByMovement::start() {
    animator = gameObject().getComponent<engine::Animator>();
    lastPosition = transform().position();
}

void AnimatorSpeedByMovement::update() {
    const float dt = engine::Time::deltaTime();
    engine::Animator* a = animator.get();
    // A paused frame moves nothing and says nothing about the speed: the animator keeps its own.
    if (!a || !(dt > 0) || referenceSpeed == 0) return;
    const engine::Vector3 position = transform().position();
    // Real speed as a share of referenceSpeed: 0.05 units in 0.02 seconds is 2.5 units per second,
    // and with a reference of 5 and a base of 1 the animator runs at 0.5. At 10 units per second
    // the result of 2 is cut to the default maximum of 1.
    const float v = (position - lastPosition).magnitude() / dt / referenceSpeed * baseSpeed;
    // The lower limit is applied last, so it wins if the two are set the wrong way round: with a
    // minimum of 2 and a maximum of 1 the speed is 2.
    a->speed = std::max(std::min(v, maxAnimatorSpeed), minAnimatorSpeed);
    lastPosition = position;
}

// Each class that this file's header declares with PP_TYPE has its counterpart in this list, so a
// class added there needs a line here as well.
PP_TYPE_IMPL(MoveAnimatorCharacterTo)
PP_TYPE_IMPL(MoveTransformCharacterTo)
PP_TYPE_IMPL(OrientAndAnimateAccordingToMovement)
PP_TYPE_IMPL(MoveAnimatorCharacterAlongPath)
PP_TYPE_IMPL(MoveTransformCharacterAlongPath)
PP_TYPE_IMPL(FollowingAnimatorCharacter)
PP_TYPE_IMPL(FollowingTransformCharacter)
PP_TYPE_IMPL(AnimatorSpeedByMovement)
