/*
 * Rolls an element in and out by tweening its anchored y. Both directions share one tween handle
 * and kill it first, so two rolls never pull at the same rectangle.
 */
#include "game/ui/UIBehavior.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween_ui/ui_tweens.h"

void UIBehavior::awake() {
    rt = getComponent<engine::RectTransform>();
}

void UIBehavior::killTween() {
    if (tween.isActive()) tween.kill();
    tween = {};
}

void UIBehavior::rollOutFromBottom(bool forceFromBottom) {
    killTween();
    engine::RectTransform* rect = rt.get();
    if (!rect) return;
    // A height of 200 starts at y = -200; unforced, the roll continues from the current place.
    if (forceFromBottom) rect->setAnchoredPosition({rect->anchoredPosition().x, -rect->height()});
    tween = engine::tween::anchorPosY(rect, 0, kRollSeconds).setEase(engine::Ease::OutBack);
}

void UIBehavior::undoRollOutFromBottom() {
    killTween();
    engine::RectTransform* rect = rt.get();
    if (!rect) return;
    tween = engine::tween::anchorPosY(rect, -kRollOutMargin - rect->height(), kRollSeconds)
                .setEase(engine::Ease::OutBack);
}

PP_TYPE_IMPL(UIBehavior)
