/*
 * Plays one cloud's pass as a single tween sequence built anew at each enabling. The first
 * enabling records the laid-out position and scale, and later runs start and finish from those
 * records. Random ranges vary the stops, the drift time and the squash, so clouds with equal
 * settings still move differently.
 */
#include "game/ui/TransitionCloud.h"

#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/util/RandomUtils.h"

void TransitionCloud::describe(engine::TypeBuilder<TransitionCloud>& t) {
    t.field("delay", &TransitionCloud::delay)
        .field("durationScale", &TransitionCloud::durationScale)
        .field("targetX", &TransitionCloud::targetX)
        .field("inEase", &TransitionCloud::inEase)
        .field("outEase", &TransitionCloud::outEase);
}

namespace {

engine::TweenHandle slideX(engine::RectTransform* rect, float x, float duration) {
    return engine::Tweens::toAxis(
        rect, [rect] { return rect->anchoredPosition(); },
        [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); }, 0, x, duration);
}

}  // namespace

void TransitionCloud::onEnable() {
    // Recorded once only: after a run the rectangle has been moved by the tweens, so reading it
    // again would take the exit position for the layout.
    if (!initialized) {
        rt = &engine::RectTransform::of(gameObject());
        startScale = transform().localScale();
        startAnchoredPosition = rt->anchoredPosition();
        initialized = true;
    }
    engine::RectTransform* rect = rt.get();
    if (!rect) return;
    const float drift = RandomUtils::getRange(50.f, 150.f);
    rect->setAnchoredPosition(startAnchoredPosition);
    engine::Transform* moved = &transform();
    const float inX = targetX - RandomUtils::getRange(200.f, 250.f);
    // The two random parts together shift the stop by -100 to 100 around targetX: 120 drawn first
    // and 70 second give targetX + 50.
    const float driftX = targetX + drift - RandomUtils::getRange(50.f, 150.f);
    const float driftSeconds = durationScale * 0.75f * RandomUtils::getRange(0.5f, 0.75f);
    const float squash = RandomUtils::getRange(0.8f, 0.9f) * startScale.y;
    // With a width of 300 and a scale of 1.5 the exit is at x = -550.
    const float outX = -100 - rect->rect().width * startScale.x;
    engine::Tweens::sequence()
        .appendInterval(delay)
        .append(slideX(rect, inX, durationScale * 0.75f).setEase(inEase))
        .append(slideX(rect, driftX, driftSeconds).setEase(engine::Ease::InOutSine))
        .join(engine::tween::scaleY(moved, squash, durationScale * 0.5f))
        .append(slideX(rect, outX, 0.4f).setEase(outEase))
        .join(engine::tween::scaleY(moved, startScale.y, durationScale * 0.3f))
        .setTarget(this);
}

PP_TYPE_IMPL(TransitionCloud)
