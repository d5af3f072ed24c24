#include "game/guidepoints/AnimationStateProgressProvider.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/util/AnimationUtils.h"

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
    if (a && AnimationUtils::getCurrentAnimatorClipName(*a) == animation)
        initialOffset = AnimationUtils::getCurrentAnimatorNormalizedTime(*a);
}

float AnimationStateProgressProvider::getProgress() {
    if (!gameObject().activeInHierarchy() || !enabled()) return lastProgress;
    const engine::Animator* a = animator.get();
    if (!a) return lastProgress;
    const std::string clip = AnimationUtils::getCurrentAnimatorClipName(*a);
    if (clip == animation) {
        const float played = AnimationUtils::getCurrentAnimatorNormalizedTime(*a) - initialOffset;
        lastProgress = std::clamp(1 - played * scale, 0.f, 1.f);
    } else if (automaticallyDetermineAnimation) {
        animation = clip;
        initialOffset = AnimationUtils::getCurrentAnimatorNormalizedTime(*a);
    } else {
        lastProgress = 1;
    }
    return lastProgress;
}
