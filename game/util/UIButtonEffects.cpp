/*
 * Runs two endless button animations on anchored positions. ShakeButton keeps its tween and the
 * rest position together, so that stopping can restore the image; ShineButton waits a random time
 * in a task and then starts a loop that it does not keep a handle to.
 */
#include "game/util/UIButtonEffects.h"

#include <algorithm>

#include "engine/tween_ui/ui_tweens.h"
#include "game/util/RandomUtils.h"

void ShakeButton::StartShake() {
    if (shakeTween.isPlaying()) return;
    engine::RectTransform& rect = engine::RectTransform::of(targetImage->gameObject());
    // A paused shake is replaced; the image's rest position is the one recorded when it began.
    if (shakeTween.isActive())
        shakeTween.kill();
    else
        restPosition_ = rect.anchoredPosition();
    // The looping sequence, not the single shake inside it, is what shakeTween has to hold, since
    // starting and stopping both test and kill through it.
    engine::SequenceHandle shake = engine::Tweens::sequence();
    shake.append(engine::tween::shakeAnchorPos(&rect, 0.5f, engine::Vector2{5, 0}, 5, 90, false, true))
        .setLoops(-1);
    shakeTween = shake;
}

void ShakeButton::StopShake() {
    // restPosition_ means something only once a shake has begun, so without an active one the
    // image is left where it is.
    if (!shakeTween.isActive()) return;
    // Killed before the position is restored, so the shake cannot move the image again afterwards.
    shakeTween.kill();
    if (engine::Image* image = targetImage.get())
        engine::RectTransform::of(image->gameObject()).setAnchoredPosition(restPosition_);
}

void ShineButton::start() {
    // Read before the sweep starts, while the shine is still at rest; the loop jumps back to this
    // point.
    originalAnchorPosition = shine->anchoredPosition();
    startTask(sweep());
}

engine::Task ShineButton::sweep() {
    // The random wait keeps buttons that start together out of step. std::max keeps the range
    // valid when delay is negative.
    co_await engine::waitSeconds(RandomUtils::getRange(0.f, std::max(delay, 0.f)));
    engine::RectTransform* rect = shine.get();
    if (!rect) co_return;
    // One round lasts duration + delay, 2.5 s with the defaults of 0.5 and 2; the zero-length move
    // back adds no time.
    engine::SequenceHandle loop = engine::Tweens::sequence();
    loop.append(engine::tween::anchorPos(rect, targetAnchorPosition, duration))
        .appendInterval(delay)
        .append(engine::tween::anchorPos(rect, originalAnchorPosition, 0))
        .setLoops(-1);
}

PP_TYPE_IMPL(ShakeButton)
PP_TYPE_IMPL(ShineButton)
