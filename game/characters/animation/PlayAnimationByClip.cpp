#include "game/characters/animation/PlayAnimationByClip.h"

#include "engine/scene/game_object.h"
#include "game/characters/animation/AnimatorTransitionTracker.h"

void PlayAnimationByClip::describe(engine::TypeBuilder<PlayAnimationByClip>& t) {
    t.field("animator", &PlayAnimationByClip::animator)
        .field("clip", &PlayAnimationByClip::clip)
        .field("fadeDuration", &PlayAnimationByClip::fadeDuration)
        .field("fadeFromPrevious", &PlayAnimationByClip::fadeFromPrevious)
        .field("normalizedTimeOffset", &PlayAnimationByClip::normalizedTimeOffset)
        .field("loop", &PlayAnimationByClip::loop);
}

void PlayAnimationByClip::start() {
    engine::Animator* a = animator.get();
    engine::AnimationClip* c = clip.get();
    if (!a || !c) return;
    // A newer request takes over from fades and deferred requests still running on the animator.
    engine::Tweens::kill(a);
    if (a->speed == 0) a->speed = 1;
    const std::string state = kBaseLayerPrefix + c->name();
    if (fadeFromPrevious && fadeDuration > 0)
        crossFade(*a, state);
    else
        play(*a, state);
    playing_ = true;
}

void PlayAnimationByClip::play(engine::Animator& a, const std::string& state) {
    a.play(state, 0, normalizedTimeOffset);
}

void PlayAnimationByClip::crossFade(engine::Animator& a, const std::string& state) {
    const engine::AnimatorStateInfo from = a.getCurrentAnimatorStateInfo(0);
    auto* tracker = a.gameObject().addComponent<AnimatorTransitionTracker>();
    tracker->isTransitioning = true;
    tracker->fromHash = from.fullPathHash;
    tracker->fromTime = from.normalizedTime;
    tracker->toHash = engine::Animator::stringToHash(state);
    tracker->toTime = normalizedTimeOffset;
    tracker_ = tracker;
    // The fade's progress is the tween's value: the animator's own transition clock is held at it.
    a.crossFadeInFixedTime(state, fadeDuration, 0, normalizedTimeOffset * (clip ? clip->length() : 0));
    engine::Animator* target = &a;
    engine::Handle<AnimatorTransitionTracker> record = tracker;
    fade_ = engine::Tweens::toValue(0, 1, fadeDuration,
                                    [target, record](float progress) {
                                        target->setTransitionProgress(0, progress);
                                        if (AnimatorTransitionTracker* r = record.get()) {
                                            r->transitionValue = progress;
                                            r->normalizedTimeOffset =
                                                target->isInTransition(0)
                                                    ? target->getNextAnimatorStateInfo(0).normalizedTime
                                                    : target->getCurrentAnimatorStateInfo(0).normalizedTime;
                                        }
                                    })
                .setTarget(&a)
                .onComplete([record] {
                    if (AnimatorTransitionTracker* r = record.get()) {
                        r->isTransitioning = false;
                        engine::destroy(r);
                    }
                });
}

void PlayAnimationByClip::update() {
    engine::Animator* a = animator.get();
    engine::AnimationClip* c = clip.get();
    if (!loop || !playing_ || !a || !c || c->isLooping() || a->isInTransition(0)) return;
    const engine::AnimatorStateInfo now = a->getCurrentAnimatorStateInfo(0);
    if (now.isName(kBaseLayerPrefix + c->name()) && now.normalizedTime >= 1)
        play(*a, kBaseLayerPrefix + c->name());
}

void PlayAnimationByClip::onDisable() {
    fade_.kill();
    if (AnimatorTransitionTracker* r = tracker_.get()) engine::destroy(r);
}

PP_TYPE_IMPL(PlayAnimationByClip)
