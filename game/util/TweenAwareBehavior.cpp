/*
 * Keeps one list of tween handles, filled on registration and walked on disabling to kill them.
 */
#include "game/util/TweenAwareBehavior.h"

#include <algorithm>

engine::TweenHandle TweenAwareBehavior::registerTween(engine::TweenHandle tween) {
    tweens.push_back(tween);
    return tween;
}

engine::SequenceHandle TweenAwareBehavior::DOSequence() {
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    registerTween(sequence);
    return sequence;
}

void TweenAwareBehavior::killTween(engine::TweenHandle tween) {
    if (tween.ref() == engine::TweenRef{}) return;
    tween.kill();
    // Removes each equal handle, so a tween registered twice is forgotten entirely.
    std::erase_if(tweens, [&tween](const engine::TweenHandle& t) { return t == tween; });
}

void TweenAwareBehavior::onDisable() {
    // Killing here leaves the handles in the list.
    for (const engine::TweenHandle& tween : tweens)
        tween.kill();
}

PP_TYPE_IMPL(TweenAwareBehavior)
