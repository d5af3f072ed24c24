/*
 * Links a guide point to a pin provider that compares two UI rectangles. Progress and completion
 * target are read from the provider on each call, while autocomplete() tweens the control point's
 * rectangle and marks the guide point completed once the tween ends. Without a provider, progress
 * is 1 and there is no completion target.
 */
#include "game/guidepoints/AnimatorBonePinGuidePointProgressProviderBehavior.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/guidepoints/GuidePoint.h"

float AnimatorBonePinGuidePointProgressProviderBehavior::getProgress() {
    AnimatorBonePinRotationProgressProvider* provider = progressProvider.get();
    return provider ? easeProgress(provider->getProgress()) : 1;
}

std::optional<engine::Vector3> AnimatorBonePinGuidePointProgressProviderBehavior::getCompletionTarget() {
    const AnimatorBonePinRotationProgressProvider* provider = progressProvider.get();
    const engine::RectTransform* target = provider ? provider->target.get() : nullptr;
    if (!target) return std::nullopt;
    return target->transform().position();
}

void AnimatorBonePinGuidePointProgressProviderBehavior::autocomplete(float duration) {
    GuidePoint* point = guidePoint.get();
    if (autocompleting || !point || point->autocompleted) return;
    // Set before the tween starts, so a repeated call while it runs cannot start a second one.
    autocompleting = true;
    point->cancelTouch();
    const AnimatorBonePinRotationProgressProvider* provider = progressProvider.get();
    const engine::RectTransform* target = provider ? provider->target.get() : nullptr;
    engine::Transform* controlled = point->controlPoint.get();
    engine::RectTransform* rect =
        controlled ? controlled->gameObject().getComponent<engine::RectTransform>() : nullptr;
    // The callback runs after the duration, when the guide point may be gone, so it captures a
    // handle and checks it instead of keeping the raw pointer.
    const engine::Handle<GuidePoint> owner(point);
    if (!target || !rect) {
        point->autocompleted = true;
        return;
    }
    engine::Tweens::sequence()
        .append(engine::tween::anchorPos(rect, target->anchoredPosition(), duration))
        .appendCallback([owner] {
            if (GuidePoint* completed = owner.get()) completed->autocompleted = true;
        })
        .setTarget(rect);
}

PP_TYPE_IMPL(AnimatorBonePinGuidePointProgressProviderBehavior)
