#include "game/util/TweenAwareBehavior.h"

engine::TweenHandle TweenAwareBehavior::registerTween(engine::TweenHandle tween) {
    tweens.push_back(tween);
    return tween;
}

void TweenAwareBehavior::onDisable() {
    for (const engine::TweenHandle& tween : tweens)
        tween.kill();
}
