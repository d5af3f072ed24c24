/*
 * Places a UI element over a world object and animates its appearance. awake looks up the canvas
 * and the element's own rect, start sets up the tweens and places the bubble once, and update
 * starts a task that places it again at the end of the frame.
 */
#include "game/ui/OverheadSpeechSprite.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void OverheadSpeechSprite::describe(engine::TypeBuilder<OverheadSpeechSprite>& t) {
    t.field("followedTransform", &OverheadSpeechSprite::followedTransform)
        .field("followedPositionOffset", &OverheadSpeechSprite::followedPositionOffset)
        .field("circle", &OverheadSpeechSprite::circle);
}

void OverheadSpeechSprite::awake() {
    engine::Canvas* canvas = getComponentInParent<engine::Canvas>();
    canvasRectTransform = canvas ? &canvas->rectTransform() : nullptr;
    rectTransform = &engine::RectTransform::of(gameObject());
}

void OverheadSpeechSprite::start() {
    // The target is read before the scale is zeroed; read afterwards, it would make the tween end
    // at 0.
    const float targetScale = transform().localScale().x;
    transform().setLocalScale(engine::Vector3::zero());
    registerTween(
        engine::tween::scale(&transform(), targetScale, kAppearSeconds).setEase(engine::Ease::OutBack));
    if (engine::RectTransform* drop = circle.get()) {
        // The laid-out height is saved before the circle is lifted, because it is where the drop
        // ends. Only the y axis is tweened.
        const engine::Vector2 laidOut = drop->anchoredPosition();
        drop->setAnchoredPosition({laidOut.x, kCircleDropHeight});
        registerTween(engine::Tweens::toAxis(
                          drop, [drop] { return drop->anchoredPosition(); },
                          [drop](engine::Vector2 v) { drop->setAnchoredPosition(v); }, 1, laidOut.y,
                          kCircleDropSeconds)
                          .setEase(engine::Ease::OutElastic));
    }
    // Placed at once, so the bubble does not wait at its authored spot for the first end of frame.
    updatePosition();
}

void OverheadSpeechSprite::update() {
    startTask(doPlaceAtEndOfFrame());
}

engine::Task OverheadSpeechSprite::doPlaceAtEndOfFrame() {
    co_await engine::endOfFrame();
    if (followedTransform) updatePosition();
}

void OverheadSpeechSprite::updatePosition() {
    engine::Transform* followed = followedTransform.get();
    engine::RectTransform* canvasRect = canvasRectTransform.get();
    engine::RectTransform* own = rectTransform.get();
    if (!followed || !canvasRect || !own) return;
    engine::Camera* camera = optionalCamera ? optionalCamera.get() : engine::Camera::main();
    if (!camera) return;
    lastPosition = followed->position() + followedPositionOffset;
    const engine::Vector3 viewport = camera->worldToViewportPoint(lastPosition);
    const engine::Vector2 size = canvasRect->rect().size();
    const engine::Vector2 pivot = canvasRect->pivot();
    // Turns the viewport point into canvas units measured from the canvas pivot: with a width of
    // 1000 and a pivot of 0.5, a viewport x of 0.75 gives 750 - 500 = 250.
    own->setAnchoredPosition(
        {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y});
}

PP_TYPE_IMPL(OverheadSpeechSprite)
