/*
 * Chains the tweens of sibling and child behaviours into one sequence. getTween() gathers the
 * parts, asks each for its own tween and appends it in the order found, then adds the optional
 * switch-off step and the loop settings. The result is kept in `tween`, which is how onDisable()
 * can reach it later.
 */
#include "game/util/TweenSequence.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/TransformUtils.h"

void TweenSequence::describe(engine::TypeBuilder<TweenSequence>& t) {
    t.field("loop", &TweenSequence::loop)
        .field("loopCount", &TweenSequence::loopCount)
        .field("updateType", &TweenSequence::updateType)
        .field("autoDisableWhenDone", &TweenSequence::autoDisableWhenDone)
        .field("killTweenWhenDisabled", &TweenSequence::killTweenWhenDisabled);
}

engine::TweenHandle TweenSequence::getTween() {
    std::vector<TweenBehavior*> parts;
    TransformUtils::findAll<TweenBehavior>(&transform(), parts, 1, false);
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    for (TweenBehavior* part : parts) {
        // The search also finds this component; without the skip, getTween() would call itself
        // without end.
        if (part == this) continue;
        // A delay contributes its duration as a gap, so its getTween() is not called.
        if (auto* delay = dynamic_cast<TweenDelay*>(part))
            sequence.appendInterval(delay->duration);
        else
            sequence.append(part->getTween());
    }
    if (autoDisableWhenDone) {
        // The callback runs long after this call, so it holds a handle and checks it: if the
        // component has gone by then, nothing is switched off.
        const engine::Handle<TweenSequence> self(this);
        sequence.appendCallback([self] {
            if (TweenSequence* owner = self.get()) owner->gameObject().setActive(false);
        });
    }
    sequence.setUpdate(updateType);
    // loopCount counts only when `loop` is set; otherwise the sequence is left at its default.
    if (loop) sequence.setLoops(loopCount);
    tween = sequence;
    return tween;
}

void TweenSequence::onDisable() {
    if (!killTweenWhenDisabled) return;
    tween.kill();
    tween = {};
}

PP_TYPE_IMPL(TweenSequence)
