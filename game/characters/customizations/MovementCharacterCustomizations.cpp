/*
 * Moves a character's animator object in three ways, each set up in customize. The path walk
 * stores the path and animator in members, then a tween feeds setPathValue until a closing
 * callback reaches finish; setPathValue places nothing until both members are set. The hand-over
 * fills in a mover component once and takes no further part in the walk. The constant slide
 * remembers an object and shifts it on each update.
 */
#include "game/characters/customizations/MovementCharacterCustomizations.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/animation/AnimationUtils.h"

using Rotation = MoveAnimatorCharacterTo::RotationType;

// ---- MoveAlongPathCharacterCustomization ----

void MoveAlongPathCharacterCustomization::describe(
    engine::TypeBuilder<MoveAlongPathCharacterCustomization>& t) {
    // `progress` can be set here, but customize overwrites it with the start fraction. As an
    // operation, setPathValue lets the character be placed on the path without the tween, once
    // customize has stored the path and animator.
    t.field("duration", &MoveAlongPathCharacterCustomization::duration)
        .field("walk", &MoveAlongPathCharacterCustomization::walk)
        .field("idle", &MoveAlongPathCharacterCustomization::idle)
        .field("rotation", &MoveAlongPathCharacterCustomization::rotation)
        .field("ease", &MoveAlongPathCharacterCustomization::ease)
        .field("walkClipSelector", &MoveAlongPathCharacterCustomization::walkClipSelector)
        .field("idleClipSelector", &MoveAlongPathCharacterCustomization::idleClipSelector)
        .field("originalDistanceProgress", &MoveAlongPathCharacterCustomization::originalDistanceProgress)
        .field("targetDistanceProgress", &MoveAlongPathCharacterCustomization::targetDistanceProgress)
        .field("bezierPath", &MoveAlongPathCharacterCustomization::bezierPath)
        .field("progress", &MoveAlongPathCharacterCustomization::progress)
        .operation("setPathValue", &MoveAlongPathCharacterCustomization::setPathValue);
}

// The selector is recognised by its address, not its contents. Pass the member walkClipSelector
// itself: a copy of it, like any other selector, yields the idle clip.
engine::AnimationClip* MoveAlongPathCharacterCustomization::getClip(const AnimationClipSelector& selector) {
    return &selector == &walkClipSelector ? walk.get() : idle.get();
}

void MoveAlongPathCharacterCustomization::setClip(const AnimationClipSelector& selector,
                                                  engine::AnimationClip* clip) {
    (&selector == &walkClipSelector ? walk : idle) = clip;
}

// The path is checked before the animator is touched, so a missing path leaves running fades
// alone. The order after that matters too: old fades stop before the walk clip starts its own.
void MoveAlongPathCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::PathCreator* creator = bezierPath.get();
    if (!creator || !creator->hasPath()) {
        engine::Log::error(
            "MoveAlongPathCharacterCustomization on " + gameObject().name() + " has no Bezier path to walk",
            this);
        return;
    }
    engine::Animator* a = requireAnimator();
    if (!a) return;
    path = creator->path();
    animator = a;
    AnimationUtils::stopFade(a);
    // The nearest fraction is written back to the field, so a later run starts from that same
    // fraction instead of searching again from wherever the character then stands.
    if (originalDistanceProgress < 0)
        originalDistanceProgress = path->getClosest(a->transform().position()).time;
    progress = originalDistanceProgress;

    // The callbacks capture a handle and test it on each call instead of holding a raw `this`,
    // because the tween system may call them when this component is gone.
    engine::Handle<MoveAlongPathCharacterCustomization> self = this;
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    // Nothing to walk: the walk ends at once instead of standing still for its duration.
    if (!engine::mathf::approximately(progress, targetDistanceProgress))
        sequence.append(engine::Tweens::toValue(progress, targetDistanceProgress, duration, [self](float v) {
                            if (auto* owner = self.get()) owner->setPathValue(v);
                        }).setEase(ease));
    // Appended outside the condition above, so finish is reached with or without a tween before
    // it. From 0.5 to 0.5 the sequence holds just this callback.
    sequence.appendCallback([self] {
        if (auto* owner = self.get()) owner->finish();
    });
    sequence.setTarget(this);
    tween = sequence;
    if (engine::AnimationClip* clip = walk.get())
        AnimationUtils::playWithFade(a, clip, kWalkFadeSeconds, true, true, 0, false);
}

// The animator is looked up again because it may have disappeared during the walk. The end turn
// takes its goal from this component's own transform, so that object's rotation sets the final
// facing; other rotation modes keep the facing the path left.
void MoveAlongPathCharacterCustomization::finish() {
    engine::Animator* a = animator.get();
    if (!a) return;
    if (engine::AnimationClip* clip = idle.get())
        AnimationUtils::playWithFade(a, clip, kWalkFadeSeconds, true, true, 0, false);
    if (rotation == Rotation::RotateToMovementAndAtEnd || rotation == Rotation::RotateAtEnd)
        engine::tween::rotateQuaternion(&a->transform(), transform().rotation(), kEndTurnSeconds);
}

void MoveAlongPathCharacterCustomization::setPathValue(float distanceProgress) {
    progress = distanceProgress;
    engine::Animator* a = animator.get();
    if (!a || !path) return;
    // Turns the fraction into a distance: 0.25 on a path of length 8 gives 2. Stop holds the
    // character at the path's end instead of wrapping round for values outside 0 to 1.
    const float d = distanceProgress * path->length();
    engine::Transform& body = a->transform();
    body.setPosition(path->getPointAtDistance(d, engine::EndOfPathInstruction::Stop));
    // Each call covers 0.3 of the way from the current rotation to the path's, which smooths
    // corners. After one call about 70% of the difference is left, after two about 49%, so the
    // turning speed depends on how often this is called.
    body.setRotation(engine::Quaternion::lerp(
        body.rotation(), path->getRotationAtDistance(d, engine::EndOfPathInstruction::Stop), kPathTurnBlend));
}

void MoveAlongPathCharacterCustomization::onDisable() {
    tween.kill();
    tween = {};
}

// ---- MoveToCharacterCustomization ----

void MoveToCharacterCustomization::describe(engine::TypeBuilder<MoveToCharacterCustomization>& t) {
    t.field("duration", &MoveToCharacterCustomization::duration)
        .field("target", &MoveToCharacterCustomization::target)
        .field("waypoints", &MoveToCharacterCustomization::waypoints)
        .field("walk", &MoveToCharacterCustomization::walk)
        .field("idle", &MoveToCharacterCustomization::idle)
        .field("rotation", &MoveToCharacterCustomization::rotation)
        .field("ease", &MoveToCharacterCustomization::ease)
        .field("walkClipSelector", &MoveToCharacterCustomization::walkClipSelector)
        .field("idleClipSelector", &MoveToCharacterCustomization::idleClipSelector);
}

// Same address test as in the path walk: whatever is not this object's walkClipSelector means
// idle.
engine::AnimationClip* MoveToCharacterCustomization::getClip(const AnimationClipSelector& selector) {
    return &selector == &walkClipSelector ? walk.get() : idle.get();
}

void MoveToCharacterCustomization::setClip(const AnimationClipSelector& selector,
                                           engine::AnimationClip* clip) {
    (&selector == &walkClipSelector ? walk : idle) = clip;
}

void MoveToCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* a = requireAnimator();
    if (!a) return;
    AnimationUtils::stopFade(a);
    // The fallback is stored in the field, so from here on `target` names this object.
    if (!target.get()) target = &gameObject();
    engine::GameObject* to = target.get();
    // One mover per target object: a second character sent to the same object is refused while the
    // first mover is still there.
    if (to->getComponent<MoveAnimatorCharacterTo>()) {
        engine::Log::error("MoveToCharacterCustomization: " + to->name() + " already moves a character",
                           this);
        return;
    }
    auto* mover = to->addComponent<MoveAnimatorCharacterTo>();
    mover->animator = a;
    mover->duration = duration;
    mover->rotation = rotation;
    // Empty entries are dropped and the order is kept: A, none, B becomes A, B.
    for (const auto& w : waypoints)
        if (engine::GameObject* o = w.get()) mover->waypoints.push_back(&o->transform());
    mover->idleFadeDuration = idleFadeDuration;
    // Unset means no choice was made, and the mover keeps its own default ease.
    if (ease != engine::Ease::Unset) mover->ease = ease;
    mover->idle.clear();
    engine::AnimationClip* idleClip = idle.get();
    // Only a shared clip that loops is left out; a shared clip that doesn't loop is still passed
    // on as idle.
    if (idleClip && idleClip == walk.get() && idleClip->isLooping()) idleClip = nullptr;  // keeps walking
    mover->idleClip = idleClip;
    mover->walk.clear();
    // Assigned only when there is a clip, unlike idleClip above, which is set even to null.
    if (engine::AnimationClip* walkClip = walk.get()) mover->walkClip = walkClip;
}

// ---- MoveConstantlyCharacterCustomization ----

void MoveConstantlyCharacterCustomization::describe(
    engine::TypeBuilder<MoveConstantlyCharacterCustomization>& t) {
    t.field("target", &MoveConstantlyCharacterCustomization::target)
        .field("moveDelta", &MoveConstantlyCharacterCustomization::moveDelta)
        .field("multiplier", &MoveConstantlyCharacterCustomization::multiplier)
        .field("localSpace", &MoveConstantlyCharacterCustomization::localSpace)
        .operation("setMultiplier", &MoveConstantlyCharacterCustomization::setMultiplier);
}

void MoveConstantlyCharacterCustomization::customize(CharacterPlaceholder&) {
    // The animator's object replaces a configured target. If there is no animator, the configured
    // one stays and is what update moves.
    if (engine::Animator* a = requireAnimator()) target = &a->gameObject();
}

void MoveConstantlyCharacterCustomization::update() {
    engine::GameObject* moved = target.get();
    if (!moved) return;
    engine::Transform& t = moved->transform();
    // The local direction is converted again on each update, so the slide follows the object as it
    // turns. With moveDelta (0, 0, 1), multiplier 2 and a 0.02 s frame the step is 0.04; a
    // negative multiplier reverses it.
    const engine::Vector3 delta = localSpace ? t.transformVector(moveDelta) : moveDelta;
    t.setPosition(t.position() + delta * multiplier * engine::Time::deltaTime());
}

PP_TYPE_IMPL(MoveAlongPathCharacterCustomization)
PP_TYPE_IMPL(MoveToCharacterCustomization)
PP_TYPE_IMPL(MoveConstantlyCharacterCustomization)
