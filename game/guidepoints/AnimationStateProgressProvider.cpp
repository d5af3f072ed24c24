/*
 * Measures what remains of a named clip on the animator's base layer. If that clip is already
 * playing, start() takes the position reached as the offset; each getProgress() then measures from
 * the offset and stores the result in lastProgress. That stored value is also the answer while the
 * object is inactive, the component disabled or the animator gone.
 */
#include "game/guidepoints/AnimationStateProgressProvider.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/game_object.h"

namespace {

// The base layer's play position, read from the engine animator (the character animation helpers sit in a
// folder above this one).
float normalizedTime(const engine::Animator& animator) {
    return animator.getCurrentAnimatorStateInfo(0).normalizedTime;
}

// The first clip the base layer plays, or the empty text.
std::string clipName(const engine::Animator& animator) {
    const std::vector<engine::AnimatorClipInfo> clips = animator.getCurrentAnimatorClipInfo(0);
    return clips.empty() || !clips.front().clip ? std::string() : clips.front().clip->name();
}

}  // namespace

void AnimationStateProgressProvider::describe(engine::TypeBuilder<AnimationStateProgressProvider>& t) {
    t.field("animator", &AnimationStateProgressProvider::animator)
        .field("animation", &AnimationStateProgressProvider::animation)
        .field("scale", &AnimationStateProgressProvider::scale)
        .field("initialOffset", &AnimationStateProgressProvider::initialOffset)
        .field("automaticallyDetermineAnimation",
               &AnimationStateProgressProvider::automaticallyDetermineAnimation);
}

void AnimationStateProgressProvider::start() {
    ProgressProvider::start();
    const engine::Animator* a = animator.get();
    if (a && clipName(*a) == animation) initialOffset = normalizedTime(*a);
}

float AnimationStateProgressProvider::getProgress() {
    if (!gameObject().activeInHierarchy() || !enabled()) return lastProgress;
    const engine::Animator* a = animator.get();
    if (!a) return lastProgress;
    const std::string clip = clipName(*a);
    if (clip == animation) {
        const float played = normalizedTime(*a) - initialOffset;
        // With initialOffset 0.25, scale 2 and a play position of 0.5, played is 0.25 and the
        // result is 1 - 0.5 = 0.5.
        lastProgress = std::clamp(1 - played * scale, 0.f, 1.f);
    } else if (automaticallyDetermineAnimation) {
        // Adopting a clip only moves the reference point: this call still returns the previous
        // lastProgress, and the new clip is measured from the next call on.
        animation = clip;
        initialOffset = normalizedTime(*a);
    } else {
        lastProgress = 1;
    }
    return lastProgress;
}

PP_TYPE_IMPL(AnimationStateProgressProvider)
