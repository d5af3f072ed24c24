/*
 * Runs a cloud's repeated slide as a task started from start(): the task records the laid-out
 * position once, waits, then hands the motion to a looping tween sequence.
 */
#include "game/ui/FastMovingTransitionCloud.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

void FastMovingTransitionCloud::describe(engine::TypeBuilder<FastMovingTransitionCloud>& t) {
    t.field("delay", &FastMovingTransitionCloud::delay)
        .field("durationScale", &FastMovingTransitionCloud::durationScale);
}

void FastMovingTransitionCloud::start() {
    startTask(doStart());
}

engine::Task FastMovingTransitionCloud::doStart() {
    if (!initialized) {
        rt = &engine::RectTransform::of(gameObject());
        startScale = transform().localScale();
        startAnchoredPosition = rt->anchoredPosition();
        initialized = true;
    }
    engine::RectTransform* rect = rt.get();
    if (!rect) co_return;
    rect->setAnchoredPosition(startAnchoredPosition);
    co_await engine::waitSeconds(delay);
    // The object may be gone after the wait, so the handle is read again before the tween captures
    // the raw pointer.
    rect = rt.get();
    if (!rect) co_return;
    auto get = [rect] { return rect->anchoredPosition(); };
    auto set = [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); };
    // With a start x of 300 and a width of 200 the cloud travels to -500.
    const float awayX = -startAnchoredPosition.x - rect->rect().width;
    // The interval belongs to the sequence, so it comes on top of the wait above. The last step
    // takes no time, which makes the return a jump.
    engine::Tweens::sequence()
        .appendInterval(delay)
        .append(engine::Tweens::toAxis(rect, get, set, 0, awayX, durationScale * 0.5f)
                    .setEase(engine::Ease::Linear))
        .append(engine::Tweens::toAxis(rect, get, set, 0, startAnchoredPosition.x, 0))
        .setLoops(kRepeats)
        .setTarget(this);
}

PP_TYPE_IMPL(FastMovingTransitionCloud)
