/*
 * Shows an animator part-way through a fade by rebuilding the whole fade at each call instead of
 * letting it run. crossFadeAnimation puts the source state back at its own time and then enters
 * the target transition at the current progress, so the pose depends on the stored fields and not
 * on how many calls came before. setTime applies a new progress at once, except in fluid mode,
 * where it only stores the value and the per-frame tick applies it. FadeIntoAnimationTime builds
 * on this with a child object whose eased value drives setTime. The remaining players start a
 * state or clip directly.
 */
#include "game/characters/animation/CrossFadeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/random/rand.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/characters/animation/AnimationUtils.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "game/util/TransformUtils.h"
#include "game/util/TriggerEventWithEaseValue.h"

namespace {

int stateHash(const std::string& name) {
    // The state is looked up by the clip's name behind the base layer prefix, so a state must
    // carry the same name as its clip to be found.
    return engine::Animator::stringToHash(PlayAnimationByClip::kBaseLayerPrefix + name);
}

// A marker named `name` on `self`'s object or among its direct children.
engine::Transform* markerNamed(engine::Transform& self, std::string_view name) {
    // The object itself wins over a child of the same name, then the first child in index order.
    // Deeper descendants are not searched.
    if (self.gameObject().name() == name) return &self;
    for (int i = 0; i < self.childCount(); ++i)
        if (engine::Transform* child = self.getChild(i); child && child->gameObject().name() == name)
            return child;
    return nullptr;
}

// Places `t` between the two markers at progress c (0..1), in local or world space; with a smooth time
// the result is approached by one smoothing step instead of being set.
void blendBetween(engine::Transform& t, const engine::Transform& a, const engine::Transform& b, float c,
                  bool local, float smoothTime) {
    // Local values are copied across as they are, so the markers and `t` should share a parent
    // frame for the result to lie between them. With x at 2 and 6, c = 0.25 gives 2 + 4 * 0.25 =
    // 3. smoothTime has no effect on this path.
    if (local) {
        t.setLocalPosition(a.localPosition() + (b.localPosition() - a.localPosition()) * c);
        t.setLocalRotation(engine::Quaternion::lerp(a.localRotation(), b.localRotation(), c));
        return;
    }
    const engine::Vector3 position = a.position() + (b.position() - a.position()) * c;
    const engine::Quaternion rotation = engine::Quaternion::lerp(a.rotation(), b.rotation(), c);
    // Smoothing starts from where `t` is now, so one call covers only part of the way. Reaching
    // the blended pose takes repeated calls, as the fluid tick makes each frame.
    if (smoothTime > 0) {
        t.setPosition(TransformUtils::smoothDampVector(t.position(), position, smoothTime));
        t.setRotation(TransformUtils::smoothDampQuaternion(t.rotation(), rotation, smoothTime));
    } else {
        t.setPosition(position);
        t.setRotation(rotation);
    }
}

}  // namespace

// ---- CrossFadeAnimation ----

void CrossFadeAnimation::describe(engine::TypeBuilder<CrossFadeAnimation>& t) {
    t.field("animator", &CrossFadeAnimation::animator)
        .field("from", &CrossFadeAnimation::from)
        .field("to", &CrossFadeAnimation::to)
        .field("time", &CrossFadeAnimation::time)
        .field("fromOrientationOffset", &CrossFadeAnimation::fromOrientationOffset)
        .field("toOrientationOffset", &CrossFadeAnimation::toOrientationOffset)
        .field("orientationSmoothTime", &CrossFadeAnimation::orientationSmoothTime)
        .field("transformToOrient", &CrossFadeAnimation::transformToOrient)
        .field("orientLocalSpace", &CrossFadeAnimation::orientLocalSpace)
        .field("fromHash", &CrossFadeAnimation::fromHash)
        .field("toHash", &CrossFadeAnimation::toHash)
        .field("fromNormalizedTime", &CrossFadeAnimation::fromNormalizedTime)
        .field("toNormalizedTime", &CrossFadeAnimation::toNormalizedTime)
        .field("fluid", &CrossFadeAnimation::fluid)
        .field("fadeTargetTime", &CrossFadeAnimation::fadeTargetTime)
        .field("accumulatedTime", &CrossFadeAnimation::accumulatedTime)
        .field("fromAnimationDuration", &CrossFadeAnimation::fromAnimationDuration)
        .operation("setTime", &CrossFadeAnimation::setTime);
}

// A negative fromHash means the hashes are still to be worked out. Once it is zero or more, later
// changes to `from` or `to` have no effect until fromHash is made negative again.
void CrossFadeAnimation::calculateHashes() {
    if (fromHash < 0) {
        engine::Animator* a = animator.get();
        // With no source named, whatever the animator is playing becomes the source. This has to
        // be read before crossFadeAnimation replaces the current state. accumulatedTime is set to
        // match: a 2 second clip at 0.25 gives 0.5 seconds, from which the fluid tick carries on.
        if (from.empty() && a) {
            fromNormalizedTime = AnimationUtils::getCurrentAnimatorNormalizedTime(a);
            from = AnimationUtils::getCurrentAnimatorClipName(a);
            fromAnimationDuration = AnimationUtils::getAnimationDuration(a, from);
            accumulatedTime = fromAnimationDuration * fromNormalizedTime;
        }
        fromHash = stateHash(from);
        toHash = stateHash(to);
    }
    // Markers assigned beforehand are kept. Empty ones are searched for again at each call, so a
    // marker added later is still picked up.
    if (transformToOrient.get()) {
        if (!fromOrientationOffset.get()) fromOrientationOffset = markerNamed(transform(), kFromMarkerName);
        if (!toOrientationOffset.get()) toOrientationOffset = markerNamed(transform(), kToMarkerName);
    }
}

// The hashes come first because that step may fill in `from`, which the duration lookup needs. A
// source without a positive duration cannot run on, so fluid is switched off and setTime applies
// its values directly from then on.
void CrossFadeAnimation::onEnable() {
    calculateHashes();
    fromAnimationDuration = AnimationUtils::getAnimationDuration(animator.get(), from);
    if (fromAnimationDuration <= 0) fluid = false;
}

void CrossFadeAnimation::setTime(float value) {
    time = value;
    // The next fluidTick picks up the stored progress, so applying it here would only rebuild the
    // same fade twice in a frame.
    if (fluid) return;
    crossFadeAnimation();
    if (transformToOrient.get()) crossFadeOrientation();
}

void CrossFadeAnimation::crossFadeAnimation() {
    engine::Animator* a = animator.get();
    if (!a || !isActiveAndEnabled()) return;
    calculateHashes();
    // At speed 0 the animator does not move on by itself between calls. In fluid mode the source
    // advances through fromNormalizedTime instead.
    a->speed = 0;
    // The transform blend and the target's start follow the progress within 0..1; the fade itself takes
    // the progress as it is.
    const float c = std::clamp(time, 0.f, 1.f);
    // Normally the target is entered at toNormalizedTime. With fadeTargetTime its entry point
    // moves with the progress: from 0.2 to 0.8 within the same state, c = 0.5 gives 0.2 + 0.6 *
    // 0.5 = 0.5, while a different target state aimed at 0.8 gives 0.8 * 0.5 = 0.4.
    float offset = toNormalizedTime;
    if (fadeTargetTime)
        offset = fromHash == toHash ? fromNormalizedTime + (toNormalizedTime - fromNormalizedTime) * c
                                    : toNormalizedTime * c;
    // The source is restored first, since the previous call left the animator inside a transition.
    // The zero-length update applies the play without advancing time. If the layer lacks the
    // source state, the fade starts from whatever is current.
    if (a->hasState(0, fromHash)) {
        a->play(fromHash, 0, fromNormalizedTime);
        a->update(0);
    }
    a->crossFade(toHash, 1, 0, offset, time);
}

// Unlike crossFadeAnimation, this does not ask whether the component is enabled or has an
// animator, so setTime can move the transform even when the animation part returns early.
void CrossFadeAnimation::crossFadeOrientation() {
    engine::Transform* t = transformToOrient.get();
    const engine::Transform* a = fromOrientationOffset.get();
    const engine::Transform* b = toOrientationOffset.get();
    if (!t || !a || !b) return;
    blendBetween(*t, *a, *b, std::clamp(time, 0.f, 1.f), orientLocalSpace, orientationSmoothTime);
}

// Time is counted even while fluid is off, so a source switched to fluid later continues from the
// time elapsed.
void CrossFadeAnimation::fluidTick() {
    accumulatedTime += engine::Time::deltaTime();
    if (!fluid || fromAnimationDuration <= 0) return;
    // The remainder wraps the source around its own length, whether or not the clip is marked as
    // looping: 5 seconds into a 2 second clip leaves 1, which is 0.5 normalized.
    fromNormalizedTime = std::fmod(accumulatedTime, fromAnimationDuration) / fromAnimationDuration;
    crossFadeAnimation();
    if (transformToOrient.get()) crossFadeOrientation();
}

// ---- CrossFadeOrientation ----

void CrossFadeOrientation::describe(engine::TypeBuilder<CrossFadeOrientation>& t) {
    t.field("time", &CrossFadeOrientation::time)
        .field("fromOrientationOffset", &CrossFadeOrientation::fromOrientationOffset)
        .field("toOrientationOffset", &CrossFadeOrientation::toOrientationOffset)
        .field("transformToOrient", &CrossFadeOrientation::transformToOrient)
        .field("orientLocalSpace", &CrossFadeOrientation::orientLocalSpace)
        .operation("setTime", &CrossFadeOrientation::setTime);
}

// Keeps the raw progress but blends with it clamped. All three transforms must be assigned, as no
// markers are searched for by name here, and a smooth time of 0 sets the result exactly.
void CrossFadeOrientation::setTime(float value) {
    time = value;
    engine::Transform* t = transformToOrient.get();
    const engine::Transform* a = fromOrientationOffset.get();
    const engine::Transform* b = toOrientationOffset.get();
    if (t && a && b) blendBetween(*t, *a, *b, std::clamp(time, 0.f, 1.f), orientLocalSpace, 0);
}

// ---- FadeIntoAnimationTime ----

void FadeIntoAnimationTime::describe(engine::TypeBuilder<FadeIntoAnimationTime>& t) {
    t.field("animator", &FadeIntoAnimationTime::animator)
        .field("fromClip", &FadeIntoAnimationTime::fromClip)
        .field("fromNormalizedTime", &FadeIntoAnimationTime::fromNormalizedTime)
        .field("clip", &FadeIntoAnimationTime::clip)
        .field("animationName", &FadeIntoAnimationTime::animationName)
        .field("normalizedTime", &FadeIntoAnimationTime::normalizedTime)
        .field("duration", &FadeIntoAnimationTime::duration)
        .field("ease", &FadeIntoAnimationTime::ease);
}

void FadeIntoAnimationTime::start() {
    // The child stays inactive until both components are filled in, because CrossFadeAnimation
    // reads its source, target and animator as soon as it is enabled.
    engine::GameObject* child = engine::GameObject::createInactive("FadeIntoAnimationTime", &transform());
    if (const engine::AnimationClip* c = clip.get()) animationName = c->name();
    auto* fade = child->addComponent<CrossFadeAnimation>();
    fade->to = animationName;
    fade->fluid = false;
    fade->toNormalizedTime = normalizedTime;
    fade->animator = animator;
    // Without a fromClip the source name stays empty, which makes calculateHashes take the state
    // and time the animator has at activation.
    if (const engine::AnimationClip* c = fromClip.get()) {
        fade->from = c->name();
        fade->fromNormalizedTime = fromNormalizedTime;
    }
    auto* value = child->addComponent<TriggerEventWithEaseValue>();
    value->duration = duration;
    value->valueEase = ease;
    // The listener holds a handle and checks it at each value, so it does not rely on the
    // component outliving the event.
    engine::Handle<CrossFadeAnimation> target = fade;
    value->listeners.addListener(
        [target](float v) {
            if (CrossFadeAnimation* f = target.get()) f->setTime(v);
        },
        fade);
    child->setActive(true);
    startTask(finishAfter(child, duration));
}

// This wait is separate from the eased value and merely lasts the same time. The child is held by
// handle because it may be gone when the wait ends; this component is disabled either way.
engine::Task FadeIntoAnimationTime::finishAfter(engine::Handle<engine::GameObject> child, float seconds) {
    co_await engine::waitSeconds(seconds);
    if (engine::GameObject* c = child.get()) c->setActive(false);
    setEnabled(false);
}

// ---- Small players ----

void LoopAnimationClip::describe(engine::TypeBuilder<LoopAnimationClip>& t) {
    t.field("clip", &LoopAnimationClip::clip).field("animator", &LoopAnimationClip::animator);
}

void LoopAnimationClip::start() {
    engine::Animator* a = animator.get();
    const engine::AnimationClip* c = clip.get();
    if (!a || !c) return;
    const int hash = stateHash(c->name());
    a->play(hash, 0, 0);
    // An animator left at speed 0 would stay on the first frame. Any other speed is kept.
    if (PlayAnimationByClip::approximatelyZero(a->speed)) a->speed = 1;
    if (c->isLooping()) return;
    engine::Handle<engine::Animator> target = a;
    // One round is the clip's length plus the fade: a 2 second clip restarts every 2.5 seconds.
    // The interval is not scaled by the animator's speed, so it meets the clip's end at speed 1.
    // The fade enters the state at offset 0, the same point from which the callback then plays it.
    loop_ = engine::Tweens::sequence()
                .appendInterval(c->length())
                .append(engine::Tweens::toValue(0, 1, kFadeSeconds,
                                                [target, hash](float v) {
                                                    if (engine::Animator* an = target.get())
                                                        an->crossFade(hash, 1, 0, 0, v);
                                                }))
                .appendCallback([target, hash] {
                    if (engine::Animator* an = target.get()) an->play(hash, 0, 0);
                })
                .setLoops(-1)
                .setTarget(a);
}

void PlayAnimationByClipWithFade::describe(engine::TypeBuilder<PlayAnimationByClipWithFade>& t) {
    t.field("clip", &PlayAnimationByClipWithFade::clip)
        .field("animator", &PlayAnimationByClipWithFade::animator)
        .field("fadeDuration", &PlayAnimationByClipWithFade::fadeDuration);
}

void PlayAnimationByClipWithFade::onEnable() {
    engine::Animator* a = animator.get();
    const engine::AnimationClip* c = clip.get();
    if (!a || !c) return;
    a->play(stateHash(c->name()), 0);
    // Lifts a freeze left on the animator, as in LoopAnimationClip, so that the state really runs.
    if (PlayAnimationByClip::approximatelyZero(a->speed)) a->speed = 1;
}

void PlayAnimationFromRandomTime::describe(engine::TypeBuilder<PlayAnimationFromRandomTime>& t) {
    t.field("animator", &PlayAnimationFromRandomTime::animator);
}

void PlayAnimationFromRandomTime::awake() {
    // An assigned animator takes precedence; the one on the same object is only the fallback,
    // resolved before onEnable uses it.
    if (!animator.get()) animator = gameObject().getComponent<engine::Animator>();
}

void PlayAnimationFromRandomTime::onEnable() {
    engine::Animator* a = animator.get();
    if (!a) return;
    // Only the time within the state changes, so characters enabled together in the same state do
    // not move in step.
    a->play(a->getCurrentAnimatorStateInfo(0).fullPathHash, 0, engine::Rand::value());
}

void PlayLegacyAnimation::describe(engine::TypeBuilder<PlayLegacyAnimation>& t) {
    t.field("animation", &PlayLegacyAnimation::animation)
        .field("name", &PlayLegacyAnimation::name)
        .field("speed", &PlayLegacyAnimation::speed);
}

void PlayLegacyAnimation::onEnable() {
    engine::Animation* legacy = animation.get();
    if (!legacy) return;
    // The speed belongs to the named state, not to the whole animation, and is set before playback
    // begins. If there is no such state, play is still called with the name.
    if (engine::AnimationState* state = legacy->getState(name)) state->speed = speed;
    legacy->play(name);
}

PP_TYPE_IMPL(CrossFadeAnimation)
PP_TYPE_IMPL(CrossFadeOrientation)
PP_TYPE_IMPL(FadeIntoAnimationTime)
PP_TYPE_IMPL(LoopAnimationClip)
PP_TYPE_IMPL(PlayAnimationByClipWithFade)
PP_TYPE_IMPL(PlayAnimationFromRandomTime)
PP_TYPE_IMPL(PlayLegacyAnimation)
