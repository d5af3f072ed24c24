/*
 * Holds the state of the climb in two indices: currentIndex is the icon that jumps and targetIndex
 * the one it jumps onto. doAnimate sets the pace, and each jump() makes one move and advances the
 * state. When targetIndex runs past the end, the round closes and the vector itself is rotated, so
 * its order matches the row on screen and the next round starts from index 0 again.
 */
#include "game/balancescale/ui/WeightIconAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace BalanceScale {

namespace {

// One hop of height `power` from where the element is to `end`, eased along the way.
void jumpTo(engine::RectTransform* rect, engine::Vector2 end, float power, float duration) {
    // Captured once, so the path is fixed at the start and does not depend on the positions the
    // tween writes.
    const engine::Vector2 from = rect->anchoredPosition();
    engine::Tweens::to(
        rect, [] { return 0.f; },
        [rect, from, end, power](float t) {
            // The sine is 0 at both ends and 1 halfway, so the hop ends exactly on its target.
            // From y 0 to y 20 with power 5, t = 0.5 gives 10 + 5 = 15.
            const float lift = power * std::sin(std::numbers::pi_v<float> * t);
            rect->setAnchoredPosition({from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t + lift});
        },
        1.f, duration)
        .setEase(engine::Ease::InOutSine);
}

}  // namespace

void WeightIconAnimation::describe(engine::TypeBuilder<WeightIconAnimation>& t) {
    t.field("weightIcons", &WeightIconAnimation::weightIcons)
        .field("jumpPower", &WeightIconAnimation::jumpPower)
        .field("duration", &WeightIconAnimation::duration)
        .field("period", &WeightIconAnimation::period)
        .field("animationDelay", &WeightIconAnimation::animationDelay);
}

void WeightIconAnimation::start() {
    startTask(doAnimate());
}

void WeightIconAnimation::rememberPosition(size_t index) {
    if (index < weightIcons.size())
        if (engine::Image* icon = weightIcons[index].get())
            originalAnchorPositions.push_back(icon->rectTransform().anchoredPosition());
}

engine::Task WeightIconAnimation::doAnimate() {
    if (animationDelay > 0) co_await engine::waitSeconds(animationDelay);
    // One icon has nothing to climb, and the task ends for good.
    if (weightIcons.size() < 2) co_return;
    originalAnchorPositions.clear();
    rememberPosition(0);
    while (isActiveAndEnabled()) {
        // Has to come before jump(), while the target icon still stands in its own place. With
        // three icons, places 1 and 2 are added in the first two passes and the list is then full.
        if (originalAnchorPositions.size() < weightIcons.size()) rememberPosition(size_t(targetIndex));
        jump();
        // Read after jump() has moved the index on: 1 means the round has just closed, so the wait
        // is the drop's duration. After a climbing hop it is 0.3 + 0.05 s by default, as long as
        // the spin.
        co_await engine::waitSeconds(targetIndex == 1 ? duration : period + 0.05f);
    }
}

void WeightIconAnimation::jump() {
    if (currentIndex < 0 || currentIndex >= int(weightIcons.size())) return;
    engine::Image* jumper = weightIcons[size_t(currentIndex)].get();
    if (!jumper) return;
    engine::RectTransform* rect = &jumper->rectTransform();
    if (targetIndex < int(weightIcons.size())) {
        engine::Image* below = weightIcons[size_t(targetIndex)].get();
        // If the icon below is gone the hop is left out, but the spin and the index still advance,
        // so the climb does not get stuck.
        if (below) {
            const engine::RectTransform& under = below->rectTransform();
            jumpTo(rect, under.anchoredPosition() + engine::Vector2{0, under.height()}, jumpPower, duration);
        }
        engine::tween::rotate(&jumper->transform(), {0, 0, -360}, kSpinSeconds)
            .setRelative()
            .setEase(engine::Ease::InOutQuad);
        ++targetIndex;
        return;
    }
    // Past the last icon: the jumper drops to the last remembered place.
    if (!originalAnchorPositions.empty()) jumpTo(rect, originalAnchorPositions.back(), jumpPower, duration);
    // Icon k slides to place k - 1: with three icons the second goes to place 0 and the third to
    // place 1, leaving place 2 to the jumper.
    for (size_t k = 1; k < weightIcons.size() && k - 1 < originalAnchorPositions.size(); ++k)
        if (engine::Image* icon = weightIcons[k].get())
            engine::tween::anchorPos(&icon->rectTransform(), originalAnchorPositions[k - 1], kSlideSeconds);
    currentIndex = 0;
    targetIndex = 1;
    // Done last, because the slides above use the old order. A, B, C becomes B, C, A; the
    // remembered places belong to the row and are not rotated.
    std::rotate(weightIcons.begin(), weightIcons.begin() + 1, weightIcons.end());
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightIconAnimation)
