/*
 * Supplies the default completion check and sprite scale of a guide point, and the easing and
 * completion glide that subclasses call. The glide takes the touch away first, then tweens the
 * control point, and marks the guide point completed in the tween's last callback.
 */
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/GuidePoint.h"

void GuidePointProgressProviderBehavior::describe(
    engine::TypeBuilder<GuidePointProgressProviderBehavior>& t) {
    t.field("progressEase", &GuidePointProgressProviderBehavior::progressEase);
}

bool GuidePointProgressProviderBehavior::canAutocomplete() {
    const GuidePoint* point = guidePoint.get();
    return point && !point->isTouchDown && !point->autocompleted && point->allowAutocomplete;
}

float GuidePointProgressProviderBehavior::getGuidePointSpriteScaleForProgress(float progress) {
    if (progress >= kFullSpriteScaleProgress) return 1;
    // The two branches meet without a jump: 0.65 + 1.4 * 0.25 = 1. At progress 0.1 the scale is
    // 0.79.
    return kGoalSpriteScale + kSpriteScalePerProgress * progress;
}

float GuidePointProgressProviderBehavior::easeProgress(float progress) const {
    if (progressEase == engine::Ease::Linear) return progress;
    return engine::easedValue(progressEase, 0, 1, progress);
}

void GuidePointProgressProviderBehavior::glideToCompletionTarget(bool& autocompleting, float duration) {
    GuidePoint* point = guidePoint.get();
    if (autocompleting || !point || point->autocompleted) return;
    // Set before cancelTouch, so a call arriving while the touch is being cancelled returns at
    // once.
    autocompleting = true;
    point->cancelTouch();
    engine::Transform* controlled = point->controlPoint.get();
    const std::optional<engine::Vector3> target = getCompletionTarget();
    // The callback holds a handle because the guide point may be gone when the glide ends.
    const engine::Handle<GuidePoint> owner(point);
    // With nothing to move or nowhere to go, completion is immediate instead of after `duration`.
    if (!controlled || !target) {
        point->autocompleted = true;
        return;
    }
    engine::Tweens::sequence()
        .append(engine::tween::move(controlled, *target, duration))
        .appendCallback([owner] {
            if (GuidePoint* completed = owner.get()) completed->autocompleted = true;
        })
        .setTarget(controlled);
}

PP_TYPE_IMPL(GuidePointProgressProviderBehavior)
