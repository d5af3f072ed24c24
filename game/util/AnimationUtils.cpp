/*
 * Reads both answers from layer 0 alone; other layers are ignored.
 */
#include "game/util/AnimationUtils.h"

#include "engine/animation/animation_clip.h"

float AnimationUtils::getCurrentAnimatorNormalizedTime(const engine::Animator& animator) {
    // The whole part counts finished loops: 2.25 is a quarter through the third.
    return animator.getCurrentAnimatorStateInfo(0).normalizedTime;
}

std::string AnimationUtils::getCurrentAnimatorClipName(const engine::Animator& animator) {
    const std::vector<engine::AnimatorClipInfo> clips = animator.getCurrentAnimatorClipInfo(0);
    // An entry without a clip also yields the empty text.
    if (clips.empty() || !clips.front().clip) return {};
    return clips.front().clip->name();
}
