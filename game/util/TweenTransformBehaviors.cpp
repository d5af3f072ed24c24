/*
 * Builds tweens that take `target` towards, or by, the pose of the transform carrying the
 * component. Each getTween() reads that marker's pose once, at the time of the call, picks a local
 * or world variant where the class has one, and then applies the flags and ease. TweenSequence
 * builds its parts in one go, so inside a sequence the poses are read when the sequence is built
 * and not when a part's turn comes.
 */
#include "game/util/TweenTransformBehaviors.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/tween/transform_tweens.h"

namespace {

// std::fmod keeps the sign of its first argument, hence the second step: 725 gives 5 directly,
// while -30 stays -30 and becomes 330 once 360 is added.
float into360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}

// A marker turned by -90 about z therefore yields 270, and a turn "by" that value covers 270
// degrees.
engine::Vector3 eulerInto360(const engine::Quaternion& rotation) {
    const engine::Vector3 e = rotation.eulerAngles();
    return {into360(e.x), into360(e.y), into360(e.z)};
}

}  // namespace

// Holds only the shared fields; the describe() of each derived tween lists just what it adds.
void TweenTransformBehavior::describe(engine::TypeBuilder<TweenTransformBehavior>& t) {
    t.field("target", &TweenTransformBehavior::target)
        .field("duration", &TweenTransformBehavior::duration)
        .field("ease", &TweenTransformBehavior::ease);
}

void TweenMoveBy::describe(engine::TypeBuilder<TweenMoveBy>& t) {
    t.field("localSpace", &TweenMoveBy::localSpace).field("relative", &TweenMoveBy::relative);
}

engine::TweenHandle TweenMoveBy::getTween() {
    // localSpace only selects which marker position serves as the offset; the same blendable move
    // is used either way. A marker at (0, 3, 0) gives an offset of 3 on y.
    const engine::Vector3 by = localSpace ? transform().localPosition() : transform().position();
    engine::TweenHandle tween = engine::tween::blendableMoveBy(target.get(), by, duration, false);
    tween.setRelative(relative);
    tween.setEase(ease);
    return tween;
}

void TweenMoveTo::describe(engine::TypeBuilder<TweenMoveTo>& t) {
    t.field("localSpace", &TweenMoveTo::localSpace).field("relative", &TweenMoveTo::relative);
}

engine::TweenHandle TweenMoveTo::getTween() {
    // The position read and the kind of move switch together, so a local position is never fed to
    // the world move. In the local case the marker's numbers are applied in the space of the
    // target's own parent.
    engine::TweenHandle tween =
        localSpace ? engine::tween::localMove(target.get(), transform().localPosition(), duration, false)
                   : engine::tween::move(target.get(), transform().position(), duration, false);
    tween.setRelative(relative);
    tween.setEase(ease);
    return tween;
}

void TweenRotateBy::describe(engine::TypeBuilder<TweenRotateBy>& t) {
    t.field("localSpace", &TweenRotateBy::localSpace).field("relative", &TweenRotateBy::relative);
}

engine::TweenHandle TweenRotateBy::getTween() {
    // The angles come from the marker's local rotation in both cases; localSpace decides only how
    // the target is turned.
    const engine::Vector3 by = eulerInto360(transform().localRotation());
    engine::TweenHandle tween =
        localSpace
            ? engine::tween::blendableLocalRotateBy(target.get(), by, duration, engine::RotateMode::Fast)
            : engine::tween::blendableRotateBy(target.get(), by, duration, engine::RotateMode::Fast);
    tween.setRelative(relative);
    tween.setEase(ease);
    return tween;
}

void TweenRotateTo::describe(engine::TypeBuilder<TweenRotateTo>& t) {
    t.field("from", &TweenRotateTo::from)
        .field("localSpace", &TweenRotateTo::localSpace)
        .field("relative", &TweenRotateTo::relative);
}

engine::TweenHandle TweenRotateTo::getTween() {
    // Both branches read the marker's local rotation. The local one passes the quaternion as it
    // is, the world one goes through Euler angles in 0..360.
    engine::TweenHandle tween =
        localSpace ? engine::tween::localRotateQuaternion(target.get(), transform().localRotation(), duration)
                   : engine::tween::rotate(target.get(), eulerInto360(transform().localRotation()), duration,
                                           engine::RotateMode::Fast);
    tween.setRelative(relative);
    if (from) tween.setFrom();
    tween.setEase(ease);
    return tween;
}

void TweenScaleTo::describe(engine::TypeBuilder<TweenScaleTo>& t) {
    t.field("from", &TweenScaleTo::from).field("optionalOriginalScale", &TweenScaleTo::optionalOriginalScale);
}

engine::TweenHandle TweenScaleTo::getTween() {
    engine::Transform* scaled = target.get();
    // This takes effect while the tween is being built, before any playing, so in a sequence the
    // target changes scale at once even when other parts come first. (0, 0, 0) stands for "not
    // set" and cannot be requested as a starting scale; (0, 1, 1) still counts as set.
    if (scaled && optionalOriginalScale != engine::Vector3(0, 0, 0))
        scaled->setLocalScale(optionalOriginalScale);
    engine::TweenHandle tween = engine::tween::scale(scaled, transform().localScale(), duration);
    if (from) tween.setFrom();
    tween.setEase(ease);
    return tween;
}

PP_TYPE_IMPL(TweenMoveBy)
PP_TYPE_IMPL(TweenMoveTo)
PP_TYPE_IMPL(TweenRotateBy)
PP_TYPE_IMPL(TweenRotateTo)
PP_TYPE_IMPL(TweenScaleTo)

PP_TYPE_IMPL(TweenTransformBehavior)
