/*
 * Starts a clip on an animator and keeps it looping where asked. initialize() is the single entry
 * point: it ends all tweens aimed at the animator, then chooses between a stepped sub-range, a
 * hand-driven fade and a plain play. Fades and sub-ranges live in tween sequences whose callbacks
 * return to the player through handles and restart it by calling initialize() again. update()
 * covers the one looping case with no tween. The tracker component on the animator's object is
 * shared by the players of that animator, so whichever one takes over also cleans up after the
 * last.
 */
#include "game/characters/animation/PlayAnimationByClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "game/characters/animation/AnimatorTransitionTracker.h"

// The tween handle, the tracker handle and the playing flag are runtime state and are left out
// here.
void PlayAnimationByClip::describe(engine::TypeBuilder<PlayAnimationByClip>& t) {
    t.field("clip", &PlayAnimationByClip::clip)
        .field("animator", &PlayAnimationByClip::animator)
        .field("fadeFromPrevious", &PlayAnimationByClip::fadeFromPrevious)
        .field("fromHash", &PlayAnimationByClip::fromHash)
        .field("toHash", &PlayAnimationByClip::toHash)
        .field("fromTime", &PlayAnimationByClip::fromTime)
        .field("toTime", &PlayAnimationByClip::toTime)
        .field("fadeDuration", &PlayAnimationByClip::fadeDuration)
        .field("loop", &PlayAnimationByClip::loop)
        .field("normalizedTimeOffset", &PlayAnimationByClip::normalizedTimeOffset)
        .field("normalizedTimeTarget", &PlayAnimationByClip::normalizedTimeTarget)
        .field("overrideDuration", &PlayAnimationByClip::overrideDuration)
        .field("enableRootMotion", &PlayAnimationByClip::enableRootMotion)
        .field("onlyFade", &PlayAnimationByClip::onlyFade)
        .operation("initialize", &PlayAnimationByClip::initialize);
}

namespace {

// The tracker of the animator's object that is not on its way out.
AnimatorTransitionTracker* liveTracker(engine::Animator& a) {
    // A component whose destruction has been requested can still be found on the object. Reusing
    // it would let a new fade record into a tracker that is about to disappear.
    return a.gameObject().findComponent<AnimatorTransitionTracker>(
        [](const AnimatorTransitionTracker& t) { return !t.isDestroyRequested(); });
}

}  // namespace

// Also used on overrideDuration, where a value near 0 means that no override is set.
bool PlayAnimationByClip::approximatelyZero(float speed) {
    return engine::mathf::approximately(speed, 0);
}

void PlayAnimationByClip::start() {
    initialize();
}

void PlayAnimationByClip::initialize() {
    engine::Animator* a = animator.get();
    if (!a) return;
    // fadeInto() divides by the speed, and a stopped animator would hold the clip on its first
    // pose.
    if (approximatelyZero(a->speed)) a->speed = 1;
    // A newer request takes over from the fades, loops and deferred requests running on the animator; a
    // fade cut off that way leaves no tracker claiming a transition.
    engine::Tweens::kill(a);
    // Dropping the killed handle makes fade() report nothing running, even when the missing clip
    // below ends the call early.
    tween = {};
    engine::AnimationClip* c = clip.get();
    if (!c) {
        clearTracker();
        return;
    }
    // A clip named Walk plays as the state "Base Layer.Walk", so the controller needs a state with
    // exactly the clip's name.
    const std::string state = kBaseLayerPrefix + c->name();
    const float length = c->length();
    // Both ends must match: 0 to 0.75 already counts as a sub-range. A sub-range wins over
    // fadeFromPrevious, so it starts without a fade.
    const bool whole = engine::mathf::approximately(normalizedTimeOffset, 0) &&
                       engine::mathf::approximately(normalizedTimeTarget, 1);
    if (!whole) {
        clearTracker();
        playRange(*a, state, c->averageDuration());
    } else if (fadeFromPrevious && length > 0) {
        // The tracker isn't cleared first on this path, because fadeInto() takes over a live one
        // or clears it itself when no fade is possible.
        fadeInto(*a, state, length);
    } else {
        clearTracker();
        playWhole(*a, state);
    }
    // Lets update() restart the clip. Until a call has got this far with both an animator and a
    // clip, update() leaves the animator alone.
    playing_ = true;
}

void PlayAnimationByClip::playWhole(engine::Animator& a, const std::string& state) {
    if (approximatelyZero(a.speed)) a.speed = 1;
    // Root motion is only ever switched on here; with the flag off, the animator keeps the setting
    // it had.
    if (enableRootMotion) a.applyRootMotion = true;
    a.play(state, 0);
    // A zero-length update applies the state just chosen without moving time forward.
    a.update(0);
}

// Takes a snapshot of the source state first, then builds the sequence: one tween that blends, a
// callback that settles on the clip, and for loops a wait and a restart.
void PlayAnimationByClip::fadeInto(engine::Animator& a, const std::string& state, float length) {
    const engine::AnimatorStateInfo current = a.getCurrentAnimatorStateInfo(0);
    const std::vector<engine::AnimatorClipInfo> clips = a.getCurrentAnimatorClipInfo(0);
    const std::string fromName =
        clips.empty() || !clips.front().clip ? std::string() : clips.front().clip->name();
    fromTime = current.normalizedTime;
    fromHash = engine::Animator::stringToHash(kBaseLayerPrefix + fromName);
    toHash = engine::Animator::stringToHash(state);
    toTime = 0;
    // The fade runs on the animator's clock: at speed 2 it takes half the configured time. The field keeps
    // the configured value, so a loop's later rounds fade as long as the first.
    const float seconds = fadeDuration / a.speed;
    // Written as a negated comparison so that NaN is caught too. A fadeDuration of 0 or a negative
    // speed also lands here: 0.5 at speed -1 gives -0.5, and the clip plays at once. A loop is
    // then left to update(), as no tween is running.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        clearTracker();
        playWhole(a, state);
        return;
    }
    auto* tracker = liveTracker(a);
    if (!tracker) tracker = a.gameObject().addComponent<AnimatorTransitionTracker>();
    tracker_ = tracker;

    engine::Animator* target = &a;
    // Without a source clip the fade starts from whatever pose the animator shows.
    const int from = a.hasState(0, fromHash) ? fromHash : 0;
    const int to = toHash;
    // Local copies keep the step lambda independent of the player: changing the fields during a
    // fade doesn't bend it.
    const float startFrom = fromTime;
    const float startTo = toTime;
    // With a fade of 0.5 seconds into a 2 second clip this is 0.25. Halfway through, at v = 0.5,
    // the target is shown at 0.125.
    const float advance = seconds / length;  // normalized time the target runs on during the fade
    engine::Handle<AnimatorTransitionTracker> record = tracker;
    engine::Handle<PlayAnimationByClip> self = this;
    const engine::TweenHandle step =
        engine::Tweens::toValue(0, 1, seconds,
                                [target, record, from, to, startFrom, startTo, advance](float v) {
                                    const float offset = startTo + advance * v;
                                    // The tracker may be destroyed during the fade; the blend then
                                    // goes on unrecorded.
                                    if (AnimatorTransitionTracker* r = record.get()) {
                                        r->isTransitioning = true;
                                        r->fromHash = from;
                                        r->toHash = to;
                                        r->toTime = startTo;
                                        r->transitionValue = v;
                                        r->normalizedTimeOffset = offset;
                                        r->fromTime = startFrom;
                                    }
                                    // The previous step left the animator inside a cross-fade.
                                    // Playing the source again at its frozen time gives each step
                                    // the same starting pose, so blends don't pile up on one
                                    // another.
                                    if (from != 0) {
                                        target->play(from, 0, startFrom);
                                        target->update(0);
                                    }
                                    // The transition is entered at progress v on each step, so the
                                    // tween and not the animator decides how far the blend has
                                    // come.
                                    target->crossFade(to, 1, 0, offset, v);
                                })
            .setTarget(&a);
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    // Ends the blend by playing the clip outright at the time the last step reached, so the pose
    // doesn't jump. The tracker goes last, once the animator is really in the clip's state.
    sequence.append(step).appendCallback([self, target, state, startTo, advance] {
        PlayAnimationByClip* player = self.get();
        if (!player) return;
        if (approximatelyZero(target->speed)) target->speed = 1;
        if (player->enableRootMotion) target->applyRootMotion = true;
        target->play(state, 0, startTo + advance);
        target->update(0);
        player->clearTracker();
    });
    if (loop) {
        // The wait counts from the end of the fade: a 2 second clip waits 1.75 seconds, and one
        // shorter than 0.25 restarts without a wait. initialize() then kills this sequence and
        // builds the next round's.
        sequence.appendInterval(std::max(0.f, length - kLoopLeadSeconds)).appendCallback([self] {
            if (PlayAnimationByClip* player = self.get()) player->initialize();
        });
        sequence.setLoops(-1);
    }
    // Tweens::kill(animator) finds the sequence by this target; without it another player could
    // not end this fade or loop.
    sequence.setTarget(&a);
    tween = sequence;
}

void PlayAnimationByClip::playRange(engine::Animator& a, const std::string& state, float averageDuration) {
    // With an average duration of 2 seconds, 0.25 to 0.75 takes 1 second. A range that runs
    // backwards gives a negative time, raised to 0 below, unless overrideDuration sets a positive
    // one.
    const float seconds = approximatelyZero(overrideDuration)
                              ? averageDuration * (normalizedTimeTarget - normalizedTimeOffset)
                              : overrideDuration;
    engine::Animator* target = &a;
    engine::Handle<PlayAnimationByClip> self = this;
    const int hash = engine::Animator::stringToHash(state);
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    sequence
        .append(engine::Tweens::toValue(normalizedTimeOffset, normalizedTimeTarget, std::max(0.f, seconds),
                                        [target, hash](float v) { target->play(hash, 0, v); })
                    .setTarget(&a))
        .appendCallback([self] {
            PlayAnimationByClip* player = self.get();
            if (!player) return;
            // Later rounds begin at the clip's start: 0.25 to 0.75 is followed by 0 to 0.75, while
            // 0.25 to 1 is followed by the whole clip.
            player->normalizedTimeOffset = 0;
            if (player->loop) player->initialize();
        })
        .setTarget(&a);
    tween = sequence;
    // Takes effect as soon as the range starts, so a following whole round of a loop plays without
    // a fade.
    fadeFromPrevious = false;
}

void PlayAnimationByClip::update() {
    // A whole clip played without a fade and asked to loop starts over at its end (a clip that loops by
    // itself needs nothing).
    engine::Animator* a = animator.get();
    engine::AnimationClip* c = clip.get();
    // Running fades and sub-ranges restart themselves from their sequences, so an active tween
    // keeps this check out of their way.
    if (!loop || !playing_ || !a || !c || c->isLooping() || tween.isActive() || a->isInTransition(0)) return;
    // The state's name is compared so that a state someone else has since put on the animator is
    // not overridden.
    const engine::AnimatorStateInfo now = a->getCurrentAnimatorStateInfo(0);
    if (now.isName(kBaseLayerPrefix + c->name()) && now.normalizedTime >= 1)
        a->play(kBaseLayerPrefix + c->name(), 0, 0);
}

// Falls back to a live tracker on the animator's object, since the fade just cut off may have been
// started by another player whose closing callback will now never run.
void PlayAnimationByClip::clearTracker() {
    AnimatorTransitionTracker* r = tracker_.get();
    if (!r || r->isDestroyRequested()) {
        engine::Animator* a = animator.get();
        r = a ? liveTracker(*a) : nullptr;
    }
    if (r) {
        // Cleared before the destroy request, so that code reading the tracker until it is gone
        // sees no transition.
        r->isTransitioning = false;
        engine::destroy(r);
    }
    tracker_ = {};
}

void PlayAnimationByClip::onDisable() {
    // Only a fade or loop of this player's own is cleaned up. If another player has already killed
    // this tween, the tracker on the animator may belong to that player's fade and must stay.
    if (tween.isActive()) {
        tween.kill();
        clearTracker();
    }
    tween = {};
}

PP_TYPE_IMPL(PlayAnimationByClip)
