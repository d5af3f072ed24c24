/*
 * Runs an endless scale pulse as a chain: wiggleButton builds a sequence of two tweens whose
 * closing callback calls wiggleButton again, so the scale and duration settings are read afresh
 * for each pulse. The chain lasts until the stored tween is killed.
 */
#include "game/util/WiggleButton.h"

#include "engine/tween/transform_tweens.h"
#include "game/util/RandomUtils.h"

void WiggleButton::describe(engine::TypeBuilder<WiggleButton>& t) {
    t.field("wiggleScale", &WiggleButton::wiggleScale)
        .field("optionalTarget", &WiggleButton::optionalTarget)
        .field("durationScale", &WiggleButton::durationScale);
}

void WiggleButton::awake() {
    // Only x is read, since the pulse scales all axes alike.
    originalScale = target().localScale().x;
}

void WiggleButton::wiggleButton() {
    // Without this, a call in mid-pulse would leave two sequences driving one scale.
    tween.kill();
    engine::Transform* t = &target();
    const float up = RandomUtils::getRange(0.6f, 0.8f) * durationScale;
    const float down = RandomUtils::getRange(0.85f, 1.f) * durationScale;
    engine::SequenceHandle pulse = engine::Tweens::sequence();
    pulse.append(engine::tween::scale(t, originalScale * wiggleScale, up))
        .append(engine::tween::scale(t, originalScale, down))
        .appendCallback([this] { wiggleButton(); })
        .setTarget(this)
        .setEase(engine::Ease::OutSine)
        .setEase(engine::Ease::InSine);  // the later ease is the one the pulse keeps
    tween = pulse;
}

PP_TYPE_IMPL(WiggleButton)
