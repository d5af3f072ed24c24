/*
 * Places the hint hand over a world point and keeps its image bobbing. Start-up finds the canvas,
 * its own rectangle and the camera, starts the endless bob and places the hand once; afterwards
 * each late update places it again while there is something to follow.
 */
#include "game/balancescale/HandPointer.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UIUtils.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void HandPointer::describe(engine::TypeBuilder<HandPointer>& t) {
    t.field("followedPositionOffset", &HandPointer::followedPositionOffset)
        .field("handImage", &HandPointer::handImage)
        .field("moveDistance", &HandPointer::moveDistance)
        .field("duration", &HandPointer::duration);
}

void HandPointer::start() {
    if (engine::Canvas* canvas = TransformUtils::findParent<engine::Canvas>(&transform(), false))
        canvasRectTransform = &canvas->rectTransform();
    rectTransform = &engine::RectTransform::of(gameObject());
    if (engine::Image* image = handImage.get()) {
        engine::RectTransform* rect = &image->rectTransform();
        const engine::Vector2 from = rect->anchoredPosition();
        // The resting height is read once, so with the default distance of 20 an image resting at
        // y 0 swings between 0 and -20. The loop count of -1 never ends by itself, which is why
        // onDestroy kills the tween.
        bob_ = engine::tween::anchorPosY(rect, from.y - moveDistance, duration)
                   .setEase(engine::Ease::InOutSine)
                   .setLoops(-1, engine::LoopType::Yoyo);
    }
    camera = engine::Camera::main();
    updatePosition();
}

void HandPointer::lateUpdate() {
    if (followedTransform) updatePosition();
}

void HandPointer::onDestroy() {
    bob_.kill();
}

void HandPointer::updatePosition() {
    engine::Transform* followed = followedTransform.get();
    engine::RectTransform* canvas = canvasRectTransform.get();
    engine::RectTransform* own = rectTransform.get();
    engine::Camera* view = camera.get();
    // Covers a camera that was absent at the start or has gone since; the replacement is looked up
    // for this call and not stored.
    if (!view) view = engine::Camera::main();
    if (!followed || !canvas || !own || !view) return;
    lastPosition = followed->position() + followedPositionOffset;
    engine::Vector2 anchored = UIUtils::worldToCanvasPosition(*canvas, *view, lastPosition);
    const engine::Vector3 screen = view->worldToScreenPoint(lastPosition);
    // The probe is in screen pixels, the raise in canvas units: a point at screen y 150 is tested
    // at y 50, and if that is too low the hand goes 70 units up the canvas.
    if (UIUtils::isNearBottomOfScreen({screen.x, screen.y - kBottomProbePixels})) anchored.y += kBottomRaise;
    own->setAnchoredPosition(anchored);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::HandPointer)
