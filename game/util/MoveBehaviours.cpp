/*
 * Moves, scales and turns transforms, by tweens started in start() or onEnable() or by direct
 * writes from operations. Behaviours that may have to stop their motion keep the tween handle in a
 * member, and onDisable() kills it, for several of them only when killTweenOnDisable is set. A
 * goal is either absolute or, after setRelative(), an offset from where the object is. This
 * decides whether enabling a behaviour again repeats the step or returns to the same point.
 */
#include "game/util/MoveBehaviours.h"

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"

namespace {

// The squared distance under which two vectors count as equal.
constexpr float kSameVector = 1e-10f;

// Replacing the handle with an empty one matters as well as the kill: BobAround::onDisable tests
// the handle to see whether a tween is still held.
void killAndForget(engine::TweenHandle& tween) {
    tween.kill();
    tween = engine::TweenHandle();
}

}  // namespace

// ---- MoveTo ----

void MoveTo::describe(engine::TypeBuilder<MoveTo>& t) {
    t.field("movedObject", &MoveTo::movedObject)
        .field("optionalTarget", &MoveTo::optionalTarget)
        .field("duration", &MoveTo::duration)
        .field("rotate", &MoveTo::rotate)
        .field("ease", &MoveTo::ease)
        .field("localSpace", &MoveTo::localSpace)
        .field("ignoreAxisX", &MoveTo::ignoreAxisX)
        .field("ignoreAxisY", &MoveTo::ignoreAxisY)
        .field("ignoreAxisZ", &MoveTo::ignoreAxisZ)
        .field("multiplier", &MoveTo::multiplier)
        .field("killTweenOnDisable", &MoveTo::killTweenOnDisable)
        .operation("killTween", &MoveTo::killTween);
}

// Works out the goal first and then either tweens to it or jumps there. movedObject must be
// assigned before this runs. The reference is optionalTarget or, without one, this component's own
// transform.
void MoveTo::start() {
    engine::Transform& moved = *movedObject;
    const engine::Transform& reference = optionalTarget ? *optionalTarget : transform();
    engine::Vector3 goal = localSpace ? reference.localPosition() : reference.position();
    // The multiplier is skipped when it lies within about 0.00001 of (1, 1, 1), the root of the
    // squared limit. Otherwise it scales each axis: a goal of (2, 3, 4) with multiplier (1, 0, 1)
    // becomes (2, 0, 4).
    if ((multiplier - engine::Vector3(1, 1, 1)).sqrMagnitude() >= kSameVector)
        goal = engine::Vector3::scale(goal, multiplier);
    const engine::Vector3 current = localSpace ? moved.localPosition() : moved.position();
    // Comes after the multiplier, so an ignored axis keeps the object's exact present coordinate
    // instead of a scaled one.
    if (ignoreAxisX) goal.x = current.x;
    if (ignoreAxisY) goal.y = current.y;
    if (ignoreAxisZ) goal.z = current.z;
    // A duration of exactly zero skips the tweens and falls through to the direct writes below.
    // The ease is applied to the move, not to the rotation.
    if (duration != 0) {
        tweens.push_back((localSpace ? engine::tween::localMove(&moved, goal, duration)
                                     : engine::tween::move(&moved, goal, duration))
                             .setEase(ease));
        if (rotate)
            tweens.push_back(
                localSpace ? engine::tween::localRotateQuaternion(&moved, reference.localRotation(), duration)
                           : engine::tween::rotateQuaternion(&moved, reference.rotation(), duration));
        return;
    }
    // Writes in the same space in which the goal was computed; mixing the two would misplace an
    // object whose parent is moved or turned.
    if (localSpace) {
        moved.setLocalPosition(goal);
        if (rotate) moved.setLocalRotation(reference.localRotation());
    } else {
        moved.setPosition(goal);
        if (rotate) moved.setRotation(reference.rotation());
    }
}

// Also registered as an operation, so it can run before onDisable(). Clearing the list means a
// second call finds nothing to kill.
void MoveTo::killTween() {
    for (engine::TweenHandle& tween : tweens)
        tween.kill();
    tweens.clear();
}

void MoveTo::onDisable() {
    if (killTweenOnDisable) killTween();
}

// ---- MoveBy ----

void MoveBy::describe(engine::TypeBuilder<MoveBy>& t) {
    t.field("movedObject", &MoveBy::movedObject)
        .field("moveBy", &MoveBy::moveBy)
        .field("duration", &MoveBy::duration)
        .field("ease", &MoveBy::ease)
        .field("disableThisRightAway", &MoveBy::disableThisRightAway)
        .field("killTweenOnDisable", &MoveBy::killTweenOnDisable)
        .field("localSpace", &MoveBy::localSpace);
}

// Each enable adds another offset: with moveBy (0, 1, 0), two completed runs raise the object by
// 2. In local space the offset is converted with the object's transform as it is now, so turning
// the object during the move does not bend its course.
void MoveBy::onEnable() {
    engine::Transform& moved = *movedObject;
    const engine::Vector3 offset = localSpace ? moved.transformVector(moveBy) : moveBy;
    tween = engine::tween::move(&moved, offset, duration);
    // Makes the vector an offset rather than a destination: from x = 3, an offset of 2 ends at x =
    // 5.
    tween.setRelative().setEase(ease);
    // The tween goes on without the enabled component unless killTweenOnDisable is set. Being off
    // again, the component can be enabled later for another step.
    if (disableThisRightAway) setEnabled(false);
}

void MoveBy::onDisable() {
    if (killTweenOnDisable) killAndForget(tween);
}

// ---- MoveAnchoredBy, MoveAnchoredTo ----

void MoveAnchoredBy::describe(engine::TypeBuilder<MoveAnchoredBy>& t) {
    t.field("movedObject", &MoveAnchoredBy::movedObject)
        .field("moveBy", &MoveAnchoredBy::moveBy)
        .field("duration", &MoveAnchoredBy::duration)
        .field("ease", &MoveAnchoredBy::ease)
        .field("disableThisRightAway", &MoveAnchoredBy::disableThisRightAway)
        .field("killTweenOnDisable", &MoveAnchoredBy::killTweenOnDisable);
}

void MoveAnchoredBy::onEnable() {
    // Anchored positions are two-dimensional, so only x and y of moveBy are used.
    tween = engine::tween::anchorPos(&*movedObject, {moveBy.x, moveBy.y}, duration);
    tween.setRelative().setEase(ease);
    if (disableThisRightAway) setEnabled(false);
}

void MoveAnchoredBy::onDisable() {
    if (killTweenOnDisable) killAndForget(tween);
}

void MoveAnchoredTo::describe(engine::TypeBuilder<MoveAnchoredTo>& t) {
    t.field("movedObject", &MoveAnchoredTo::movedObject)
        .field("moveTo", &MoveAnchoredTo::moveTo)
        .field("duration", &MoveAnchoredTo::duration)
        .field("ease", &MoveAnchoredTo::ease)
        .field("disableThisRightAway", &MoveAnchoredTo::disableThisRightAway)
        .field("killTweenOnDisable", &MoveAnchoredTo::killTweenOnDisable);
}

void MoveAnchoredTo::onEnable() {
    // There is no setRelative() here, so moveTo is the final anchored position and enabling again
    // leads to the same point.
    tween = engine::tween::anchorPos(&*movedObject, {moveTo.x, moveTo.y}, duration);
    tween.setEase(ease);
    if (disableThisRightAway) setEnabled(false);
}

void MoveAnchoredTo::onDisable() {
    if (killTweenOnDisable) killAndForget(tween);
}

// ---- MoveAlongPath ----

void MoveAlongPath::describe(engine::TypeBuilder<MoveAlongPath>& t) {
    t.field("target", &MoveAlongPath::target)
        .field("pathCreator", &MoveAlongPath::pathCreator)
        .field("originalDistanceProgress", &MoveAlongPath::originalDistanceProgress)
        .field("targetDistanceProgress", &MoveAlongPath::targetDistanceProgress)
        .field("duration", &MoveAlongPath::duration)
        .field("ease", &MoveAlongPath::ease)
        .field("progress", &MoveAlongPath::progress);
}

// Tests the path and the target before any state changes, so a failed start leaves no tween
// behind. The path is kept in a member because place() needs it at every step.
void MoveAlongPath::start() {
    engine::PathCreator* creator = pathCreator.get();
    if (!creator || !creator->hasPath()) {
        engine::Log::error("MoveAlongPath has no path holder with a path in pathCreator", this);
        return;
    }
    if (!target) {
        engine::Log::error("MoveAlongPath has no target", this);
        return;
    }
    path = creator->path();
    // A negative start means "begin at the point of the path nearest to the target". The field is
    // overwritten with the fraction found, and the tween then starts from that.
    if (originalDistanceProgress < 0) originalDistanceProgress = path->getClosest(target->position()).time;
    progress = originalDistanceProgress;
    // The callback holds a plain pointer to this component, which is why onDisable() kills the
    // tween without any condition.
    tween = engine::Tweens::toValue(originalDistanceProgress, targetDistanceProgress, duration,
                                    [this](float value) { place(value); });
    tween.setEase(ease).setTarget(this);
}

// Turns a fraction of the path into a distance: on a path 20 long, 0.25 is the point at distance
// 5. Stop holds the object at an end if an ease overshoots, though progress still records the raw
// value. The target is looked up at each step because it may vanish during the tween.
void MoveAlongPath::place(float value) {
    progress = value;
    if (engine::Transform* moved = target.get())
        moved->setPosition(
            path->getPointAtDistance(path->length() * value, engine::EndOfPathInstruction::Stop));
}

void MoveAlongPath::onDisable() {
    killAndForget(tween);
}

// ---- ScaleTo ----

void ScaleTo::describe(engine::TypeBuilder<ScaleTo>& t) {
    t.field("scaledObject", &ScaleTo::scaledObject)
        .field("optionalTarget", &ScaleTo::optionalTarget)
        .field("duration", &ScaleTo::duration)
        .field("ease", &ScaleTo::ease)
        .field("from", &ScaleTo::from);
}

// The handle is local, so disabling this component does not stop the scaling.
void ScaleTo::start() {
    engine::Transform& scaled = *scaledObject;
    const engine::Transform& reference = optionalTarget ? *optionalTarget : transform();
    engine::TweenHandle tween = engine::tween::scale(&scaled, reference.localScale(), duration);
    tween.setEase(ease);
    // Reverses the direction: the object starts at the reference scale and ends at its present
    // one. With a reference of 0 and a present scale of 1 it grows from nothing to full size.
    if (from) tween.setFrom();
}

// ---- BobAround ----

void BobAround::describe(engine::TypeBuilder<BobAround>& t) {
    t.field("originalPositionY", &BobAround::originalPositionY)
        .field("optionalTarget", &BobAround::optionalTarget)
        .field("intensityScale", &BobAround::intensityScale)
        .field("deltaY", &BobAround::deltaY);
}

void BobAround::start() {
    // Stored in the field so that onDisable() settles the same object that was bobbing.
    if (!optionalTarget) optionalTarget = &transform();
    engine::Transform* bobbed = optionalTarget.get();
    originalPositionY = transform().position().y;
    engine::SequenceHandle bob = engine::Tweens::sequence();
    // intensityScale changes speed, not height: 2 halves both times and 0.5 doubles them. It is a
    // divisor and must not be zero. The rise slows towards the top and the fall starts slowly, so
    // the object seems to hang there.
    bob.append(engine::tween::moveY(bobbed, deltaY, kUpSeconds / intensityScale)
                   .setRelative()
                   .setEase(engine::Ease::OutSine));
    // Goes to the stored height and not back by deltaY, so small errors do not add up from loop to
    // loop.
    bob.append(engine::tween::moveY(bobbed, originalPositionY, kDownSeconds / intensityScale)
                   .setEase(engine::Ease::InSine));
    // A loop count of -1 repeats without end, so the sequence runs until it is killed.
    bob.setLoops(-1).setTarget(bobbed);
    tween = bob;
}

// Does nothing when no tween is held. The loop has to be killed before the settling move starts,
// or both would write the height at once. The settling tween is not stored and runs to its end by
// itself.
void BobAround::onDisable() {
    if (!tween) return;
    killAndForget(tween);
    if (engine::Transform* bobbed = optionalTarget.get())
        engine::tween::moveY(bobbed, originalPositionY, kSettleSeconds);
}

// ---- ScriptableTransform ----

void ScriptableTransform::describe(engine::TypeBuilder<ScriptableTransform>& t) {
    t.operation("setScaleX", &ScriptableTransform::setScaleX)
        .operation("setScaleY", &ScriptableTransform::setScaleY)
        .operation("setScale", &ScriptableTransform::setScale)
        .operation("addScale", &ScriptableTransform::addScale)
        .operation("setPositionY", &ScriptableTransform::setPositionY)
        .operation("addPositionY", &ScriptableTransform::addPositionY);
}

// Reads the whole vector, replaces one axis and writes it back, which leaves the other two as they
// were.
void ScriptableTransform::setScaleX(float scale) {
    engine::Vector3 s = transform().localScale();
    s.x = scale;
    transform().setLocalScale(s);
}

void ScriptableTransform::setScaleY(float scale) {
    engine::Vector3 s = transform().localScale();
    s.y = scale;
    transform().setLocalScale(s);
}

void ScriptableTransform::setScale(float scale) {
    transform().setLocalScale({scale, scale, scale});
}

// Adds the same amount to each axis, so the proportions change: (1, 2, 1) plus 0.5 gives (1.5,
// 2.5, 1.5).
void ScriptableTransform::addScale(float scale) {
    transform().setLocalScale(transform().localScale() + engine::Vector3(scale, scale, scale));
}

// Sets the height in world space, whatever the parent's position.
void ScriptableTransform::setPositionY(float y) {
    engine::Vector3 p = transform().position();
    p.y = y;
    transform().setPosition(p);
}

void ScriptableTransform::addPositionY(float y) {
    transform().setPosition(transform().position() + engine::Vector3(0, y, 0));
}

// ---- MultiplyByRotation ----

void MultiplyByRotation::describe(engine::TypeBuilder<MultiplyByRotation>& t) {
    // The registered name differs from the member name, so renaming the member does not require
    // changing the string.
    t.field("transform", &MultiplyByRotation::turned)
        .field("rotation", &MultiplyByRotation::rotation)
        .operation("generate", &MultiplyByRotation::generate);
}

void MultiplyByRotation::generate() {
    engine::Transform& t = *turned;
    // Multiplying on the right applies the turn about the object's own axes, not the world's. The
    // result builds on the present rotation, so each call turns the object further.
    t.setRotation(t.rotation() * engine::Quaternion::euler(rotation));
}

PP_TYPE_IMPL(MoveTo)
PP_TYPE_IMPL(MoveBy)
PP_TYPE_IMPL(MoveAnchoredBy)
PP_TYPE_IMPL(MoveAnchoredTo)
PP_TYPE_IMPL(MoveAlongPath)
PP_TYPE_IMPL(ScaleTo)
PP_TYPE_IMPL(BobAround)
PP_TYPE_IMPL(ScriptableTransform)
PP_TYPE_IMPL(MultiplyByRotation)
PP_TYPE_IMPL(MoveAxisTo)
PP_TYPE_IMPL(TouchBehavior)
