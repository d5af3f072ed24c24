/*
 * Finds clips by name, reads what an animator's base layer is playing, and starts or hand-steps
 * its animations. Lookups by name go through findClip and questions about the current state
 * through getCurrentAnimatorClip, so both treat a missing animator as having no clip. The named
 * playWithFade resolves its clip and hands over to the clip overload, which configures a new
 * PlayAnimationByClip or schedules one retry. Both advance methods end in stepBy, which leaves the
 * animator at speed 0, so something else must raise the speed before it plays by itself again.
 */
#include "game/characters/animation/AnimationUtils.h"

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "game/characters/behaviours/PinAnimatorBone.h"

namespace {

// Scans the controller's clips in order on each call, skipping empty slots; with duplicate names
// the first one wins. A missing animator or controller gives the same null as an unknown name.
engine::AnimationClip* findClip(const engine::Animator* animator, std::string_view name) {
    const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!controller) return nullptr;
    for (engine::AnimationClip* clip : controller->animationClips())
        if (clip && clip->name() == name) return clip;
    return nullptr;
}

// Steps by hand towards `totalTime`; the remaining time drops by a whole slice each step.
void stepBy(engine::Animator& animator, float totalTime) {
    // Speed goes to 1 first so that a slice advances the animation by its full length, even after
    // an earlier call left it at 0. A total of 0.12 is stepped as 0.05, 0.05 and 0.02; a total of
    // 0 or less steps nothing but still ends at speed 0.
    animator.speed = 1;
    for (float remaining = totalTime; remaining > 0; remaining -= AnimationUtils::kManualStepSeconds)
        animator.update(std::min(remaining, AnimationUtils::kManualStepSeconds));
    animator.speed = 0;
}

}  // namespace

float AnimationUtils::getAnimationDuration(const engine::Animator* animator, std::string_view animationName) {
    if (const engine::AnimationClip* clip = findClip(animator, animationName)) return clip->length();
    engine::Log::warning(
        "Animation not found when trying to get duration for manually advancing animation: " +
            std::string(animationName),
        animator);
    return 0;
}

float AnimationUtils::getCurrentAnimatorNormalizedTime(const engine::Animator* animator) {
    return animator ? animator->getCurrentAnimatorStateInfo(0).normalizedTime : 0;
}

float AnimationUtils::getCurrentAnimatorTime(const engine::Animator* animator) {
    const engine::AnimationClip* clip = getCurrentAnimatorClip(animator);
    if (!clip) {
        engine::Log::error("The animator's base layer plays no clip, so it has no current clip time",
                           animator);
        return 0;
    }
    // Normalized time keeps counting past 1 as a clip loops, so a 2 second clip at 1.25 gives 2.5
    // seconds.
    return clip->length() * getCurrentAnimatorNormalizedTime(animator);
}

std::string AnimationUtils::getCurrentAnimatorClipName(const engine::Animator* animator) {
    const engine::AnimationClip* clip = getCurrentAnimatorClip(animator);
    return clip ? clip->name() : std::string();
}

engine::AnimationClip* AnimationUtils::getCurrentAnimatorClip(const engine::Animator* animator) {
    if (!animator) return nullptr;
    const std::vector<engine::AnimatorClipInfo> clips = animator->getCurrentAnimatorClipInfo(0);
    // A blend can report several clips for the layer; the first one stands for them all, whatever
    // its weight.
    return clips.empty() ? nullptr : clips.front().clip;
}

int AnimationUtils::getHash(std::string_view animationName) {
    return engine::Animator::stringToHash(animationName);
}

bool AnimationUtils::hasAnimatorTrigger(const engine::Animator* animator, std::string_view triggerName) {
    return animator && animator->hasParameter(triggerName, engine::AnimatorControllerParameterType::Trigger);
}

void AnimationUtils::triggerOrPlay(engine::Animator* animator, std::string_view triggerOrClipName) {
    if (!animator || triggerOrClipName.empty()) return;
    // A trigger takes precedence over a clip of the same name, and on that path no
    // PlayAnimationByClip is added.
    if (hasAnimatorTrigger(animator, triggerOrClipName))
        animator->setTrigger(triggerOrClipName);
    else
        playWithFade(animator, triggerOrClipName, kDefaultFadeSeconds);
}

PlayAnimationByClip* AnimationUtils::playWithFade(engine::Animator* animator, std::string_view clipName,
                                                  float fadeDuration) {
    engine::AnimationClip* clip = findClip(animator, clipName);
    if (!clip) {
        engine::Log::error("Clip not found! " + std::string(clipName),
                           animator ? &animator->gameObject() : nullptr);
        return nullptr;
    }
    // With both flags true, a request for a looping clip that already plays also returns null
    // here, so a null result does not by itself mean that the clip was not found.
    return playWithFade(animator, clip, fadeDuration, true, true, 0, false);
}

PlayAnimationByClip* AnimationUtils::playWithFade(engine::Animator* animator, engine::AnimationClip* clip,
                                                  float fadeDuration, bool avoidWhenLooping, bool allowRetry,
                                                  float offset, bool loop) {
    if (!engine::alive(animator) || !clip) return nullptr;
    // The playing clip is recognised by name, not by pointer. A clip that does not loop passes
    // this test and is started again even while it plays.
    if (avoidWhenLooping && clip->isLooping() && getCurrentAnimatorClipName(animator) == clip->name()) {
        if (!allowRetry) return nullptr;
        // The retry resolves both handles when it fires, and the check at the top drops it if
        // either is gone by then. It passes false for allowRetry, so a clip that still plays after
        // the delay ends the request instead of scheduling another.
        engine::Handle<engine::Animator> retryOn = animator;
        engine::Handle<engine::AnimationClip> retryClip = clip;
        engine::Tweens::sequence()
            .appendInterval(kRetryDelaySeconds)
            .appendCallback([retryOn, retryClip, fadeDuration, avoidWhenLooping, offset, loop] {
                playWithFade(retryOn.get(), retryClip.get(), fadeDuration, avoidWhenLooping, false, offset,
                             loop);
            })
            .setTarget(animator);
        return nullptr;
    }
    auto* player = animator->gameObject().addComponent<PlayAnimationByClip>();
    player->animator = animator;
    player->clip = clip;
    player->fadeDuration = fadeDuration;
    // A tolerance is used rather than an exact comparison, so a fade that is 0 up to rounding also
    // counts as no fade.
    player->fadeFromPrevious = !engine::mathf::approximately(fadeDuration, 0);
    player->normalizedTimeOffset = offset;
    player->loop = loop;
    // A 2 second clip has its player destroyed after 3 seconds. A looping one gets no timed
    // removal, so it stays until something else removes it.
    if (!loop) engine::destroy(player, clip->length() + 1);
    return player;
}

void AnimationUtils::stopFade(engine::Animator* animator) {
    // The match is by target, so this also ends the tweens that SetAnimatorSpeed and
    // SetAnimationFloatParameter run on the same animator. The PlayAnimationByClip components
    // themselves are not removed here.
    if (animator) engine::Tweens::kill(animator);
}

void AnimationUtils::advanceAnimationByTime(engine::Animator* animator, float totalTime) {
    if (animator) stepBy(*animator, totalTime);
}

void AnimationUtils::advanceAnimationByNormalizedTime(engine::Animator* animator,
                                                      std::string_view animationName, float normalizedTime,
                                                      bool trySupplementMissedFrames) {
    if (!animator) return;
    // Half of a 2 second clip gives a goal of 1 second. For an unknown clip the length is 0, so
    // the goal is 0 as well.
    const float goal = getAnimationDuration(animator, animationName) * normalizedTime;
    stepBy(*animator, goal);
    if (!trySupplementMissedFrames) return;
    const float reached = getCurrentAnimatorTime(animator);
    // The shortfall is measured and stepped once, without checking again: a goal of 1 with 0.92
    // reached steps another 0.05 and 0.03.
    if (reached < goal) advanceAnimationByTime(animator, goal - reached);
}

engine::TweenHandle AnimationUtils::DOWeight(PinAnimatorBone* target, float endValue, float duration) {
    if (!target) return engine::Tweens::missingTarget("DOWeight");
    return engine::Tweens::to(
        target, [target] { return target->weight; }, [target](float w) { target->weight = w; }, endValue,
        duration);
}
