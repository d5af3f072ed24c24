/*
 * Turns times given by a caller or by the frame loop into explicit animator updates. The stepping
 * components remember how far they have come and pass on only the difference, whole or cut into
 * slices, since an update takes a step and not a position. The components that hold a pose jump to
 * it with play and then set the speed to 0. In ManualAnimationUpdater both the frame update and
 * advanceAnimation lead into setTime, the one place where the end is detected.
 */
#include "game/characters/animation/ManualAnimationStepping.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/characters/animation/AnimationUtils.h"
#include "game/characters/animation/PlayAnimationByClip.h"

namespace {

// What is left of a sliced step below this is float rounding, not time to play.
constexpr float kLeftoverSeconds = 1e-5f;

}  // namespace

void ManualAnimationUpdater::describe(engine::TypeBuilder<ManualAnimationUpdater>& t) {
    t.field("animator", &ManualAnimationUpdater::animator)
        .field("targetTime", &ManualAnimationUpdater::targetTime)
        .field("duration", &ManualAnimationUpdater::duration)
        .field("finishListeners", &ManualAnimationUpdater::finishListeners)
        .field("finished", &ManualAnimationUpdater::finished)
        .field("accumnulatedTime", &ManualAnimationUpdater::accumnulatedTime)
        .field("timeMultipier", &ManualAnimationUpdater::timeMultipier)
        .field("animateInUpdate", &ManualAnimationUpdater::animateInUpdate)
        .operation("advanceAnimation", &ManualAnimationUpdater::advanceAnimation)
        .operation("setTime", &ManualAnimationUpdater::setTime);
}

void ManualAnimationUpdater::start() {
    // The pace is known from the start, so the frames before the take-over step at it as well.
    updateMultiplier();
    startTask(takeOver());
}

engine::Task ManualAnimationUpdater::takeOver() {
    co_await engine::nextFrame();
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
    // Worked out again so that a targetTime or duration changed during the first frame still
    // counts.
    updateMultiplier();
    // Without driving time there is nothing to spread the target over: it is reached at once.
    if (duration <= 0) setTime(targetTime);
}

void ManualAnimationUpdater::updateMultiplier() {
    // Animation seconds per driving second: 3 seconds of animation over 1.5 gives 2, so a 0.1
    // second frame steps 0.2. The fallback of 1 avoids dividing by zero.
    timeMultipier = duration > 0 ? targetTime / duration : 1;
}

void ManualAnimationUpdater::update() {
    if (animateInUpdate && !finished) setTime(accumnulatedTime + engine::Time::deltaTime() * timeMultipier);
}

// `dt` is driving time and gets scaled here, while setTime expects animation seconds. With
// animateInUpdate on, these steps add to those of each frame.
void ManualAnimationUpdater::advanceAnimation(float dt) {
    if (!finished) setTime(accumnulatedTime + timeMultipier * dt);
}

void ManualAnimationUpdater::setTime(float newTime) {
    if (finished) return;
    // The last step is cut to end on the target: from 1.9 towards 2.1 with a target of 2, only 0.1
    // is played. The comparison is strict, so landing exactly on the target plays everything but
    // finishes at the next larger time.
    if (newTime > targetTime || duration <= 0) {
        newTime = targetTime;
        // Set before the event is scheduled; the check at the top then turns away every later
        // call, which keeps the event to a single raise.
        finished = true;
        startTask(raiseFinished());
    }
    // The step is measured from the old accumnulatedTime, so that field may change only
    // afterwards. Without an animator the time still advances and the finish is still raised.
    if (engine::Animator* a = animator.get()) a->update(newTime - accumnulatedTime);
    accumnulatedTime = newTime;
}

engine::Task ManualAnimationUpdater::raiseFinished() {
    // By the next frame setTime has returned, so listeners find the last step applied and
    // accumnulatedTime at the target.
    co_await engine::nextFrame();
    finishListeners.invoke();
}

void NormalizedManualAnimationUpdater::describe(engine::TypeBuilder<NormalizedManualAnimationUpdater>& t) {
    t.field("animator", &NormalizedManualAnimationUpdater::animator)
        .field("animationName", &NormalizedManualAnimationUpdater::animationName)
        .field("duration", &NormalizedManualAnimationUpdater::duration)
        .field("accumulatedTime", &NormalizedManualAnimationUpdater::accumulatedTime)
        .field("totalUpdatedTime", &NormalizedManualAnimationUpdater::totalUpdatedTime)
        .field("trySupplementMissedFrames", &NormalizedManualAnimationUpdater::trySupplementMissedFrames)
        .operation("setTime", &NormalizedManualAnimationUpdater::setTime)
        .operation("advanceAnimationByTime", &NormalizedManualAnimationUpdater::advanceAnimationByTime)
        .operation("supplementMissedFrames", &NormalizedManualAnimationUpdater::supplementMissedFrames);
}

void NormalizedManualAnimationUpdater::start() {
    startTask(lookUpDuration());
}

engine::Task NormalizedManualAnimationUpdater::lookUpDuration() {
    // While duration is still 0, setTime records the new time but steps nothing, and that stretch
    // is not made up later.
    duration = AnimationUtils::getAnimationDuration(animator.get(), animationName);
    co_await engine::nextFrame();
}

void NormalizedManualAnimationUpdater::setTime(float newTime) {
    // Turns the normalized difference into seconds: 0.25 to 0.5 of a 2 second clip is a step of
    // 0.5. A negative step never enters the loop in advanceAnimationByTime.
    const float step = (newTime - accumulatedTime) * duration;
    accumulatedTime = newTime;
    advanceAnimationByTime(step);
    if (trySupplementMissedFrames) supplementMissedFrames();
}

void NormalizedManualAnimationUpdater::advanceAnimationByTime(float totalTime) {
    engine::Animator* a = animator.get();
    if (!a) return;
    // The animator rests at speed 0 between calls and would not move under update, so it is
    // released for the loop and frozen again after it.
    a->speed = 1;
    // Full slices come first and the rest goes into the last one. Stopping at kLeftoverSeconds
    // instead of 0 avoids an extra, nearly empty update caused by rounding.
    for (float remaining = totalTime; remaining > kLeftoverSeconds;
         remaining -= AnimationUtils::kManualStepSeconds) {
        const float step = std::min(remaining, AnimationUtils::kManualStepSeconds);
        totalUpdatedTime += step;
        a->update(step);
    }
    a->speed = 0;
}

void NormalizedManualAnimationUpdater::supplementMissedFrames() {
    engine::Animator* a = animator.get();
    // Without a current clip there is no clip time to compare with the total.
    if (!a || !AnimationUtils::getCurrentAnimatorClip(a)) return;
    const float reached = AnimationUtils::getCurrentAnimatorTime(a);
    if (reached < totalUpdatedTime) {
        const float missed = totalUpdatedTime - reached;
        // The total drops to what was really reached because advanceAnimationByTime adds the
        // missed part again. With 1.0 counted and 0.9 reached, it goes to 0.9 and back to 1.0;
        // left alone it would grow to 1.1.
        totalUpdatedTime = reached;
        advanceAnimationByTime(missed);
    }
}

void ManuallyAdvanceAnimation::describe(engine::TypeBuilder<ManuallyAdvanceAnimation>& t) {
    t.field("animator", &ManuallyAdvanceAnimation::animator)
        .field("time", &ManuallyAdvanceAnimation::time)
        .field("normalized", &ManuallyAdvanceAnimation::normalized)
        .field("animationName", &ManuallyAdvanceAnimation::animationName)
        .field("interpolateTime", &ManuallyAdvanceAnimation::interpolateTime)
        .field("animationDuration", &ManuallyAdvanceAnimation::animationDuration)
        .operation("advanceAnimation", &ManuallyAdvanceAnimation::advanceAnimation);
}

// The first clip in the controller with the right name gives the length. If none is found, the
// error is logged, animationDuration keeps its value (1 by default, so a fraction then counts as
// seconds) and the advance still takes place.
void ManuallyAdvanceAnimation::onEnable() {
    const engine::Animator* a = animator.get();
    const engine::AnimatorController* controller = a ? a->runtimeAnimatorController() : nullptr;
    const engine::AnimationClip* found = nullptr;
    if (controller)
        for (const engine::AnimationClip* c : controller->animationClips())
            if (c && c->name() == animationName) {
                found = c;
                break;
            }
    if (found)
        animationDuration = found->length();
    else
        engine::Log::error(
            "Animation not found when trying to get duration for manually advancing animation: " +
                animationName,
            this);
    advanceAnimation(time);
}

void ManuallyAdvanceAnimation::advanceAnimation(float dt) {
    engine::Animator* a = animator.get();
    if (!a) return;
    if (normalized) dt *= animationDuration;
    // The single update receives dt as it is, even zero or negative, while the sliced loop steps
    // only for amounts above kLeftoverSeconds. A fraction of 0.25 of a 2 second clip is 0.5
    // seconds, or five slices of 0.1. The animator's speed is left alone on both paths.
    if (!interpolateTime) {
        a->update(dt);
        return;
    }
    for (float remaining = dt; remaining > kLeftoverSeconds; remaining -= kSliceSeconds)
        a->update(std::min(remaining, kSliceSeconds));
}

void ManualRootMotion::describe(engine::TypeBuilder<ManualRootMotion>& t) {
    t.field("animator", &ManualRootMotion::animator);
}

void ManualRootMotion::onAnimatorMove(engine::Animator& moved) {
    // An assigned animator is preferred to the one reporting the move. Only the position is passed
    // on, not the rotation, and an object without a parent moves nothing.
    engine::Animator* a = animator.get() ? animator.get() : &moved;
    if (engine::Transform* parent = transform().parent()) parent->setPosition(a->rootPosition());
}

void SetAnimatorClipTime::describe(engine::TypeBuilder<SetAnimatorClipTime>& t) {
    t.field("animator", &SetAnimatorClipTime::animator)
        .field("clip", &SetAnimatorClipTime::clip)
        .field("time", &SetAnimatorClipTime::time)
        .operation("setTime", &SetAnimatorClipTime::setTime);
}

void SetAnimatorClipTime::setTime(float t) {
    // Stored before the checks, so the requested time is kept even when the animator or the clip
    // is not set.
    time = t;
    engine::Animator* a = animator.get();
    const engine::AnimationClip* c = clip.get();
    if (!a || !c) return;
    a->play(PlayAnimationByClip::kBaseLayerPrefix + c->name(), 0, t);
    a->speed = 0;
}

void SetAnimatorTime::describe(engine::TypeBuilder<SetAnimatorTime>& t) {
    t.field("animator", &SetAnimatorTime::animator)
        .field("animationName", &SetAnimatorTime::animationName)
        .field("time", &SetAnimatorTime::time)
        .field("scale", &SetAnimatorTime::scale)
        .operation("setTime", &SetAnimatorTime::setTime);
}

void SetAnimatorTime::setTime(float t) {
    time = t;
    engine::Animator* a = animator.get();
    if (!a) return;
    // The name goes to play without the base layer prefix that SetAnimatorClipTime adds. `time`
    // keeps the unscaled value, so onEnable can pass it in again without scaling it twice: t = 0.8
    // with scale 0.5 holds the state at 0.4 each time.
    a->play(animationName, 0, scale * t);
    a->speed = 0;
}

PP_TYPE_IMPL(ManualAnimationUpdater)
PP_TYPE_IMPL(NormalizedManualAnimationUpdater)
PP_TYPE_IMPL(ManuallyAdvanceAnimation)
PP_TYPE_IMPL(ManualRootMotion)
PP_TYPE_IMPL(IgnoreAnimationRootMotion)
PP_TYPE_IMPL(SetAnimatorClipTime)
PP_TYPE_IMPL(SetAnimatorTime)
