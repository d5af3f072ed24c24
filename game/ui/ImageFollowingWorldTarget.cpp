/*
 * Places a UI image over a world position by projecting it through a camera onto the canvas found
 * in awake().
 */
#include "game/ui/ImageFollowingWorldTarget.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/ui/UIUtils.h"

void ImageFollowingWorldTarget::awake() {
    engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true);
    canvasRectTransform = canvas ? &canvas->rectTransform() : nullptr;
    rectTransform = gameObject().getComponent<engine::RectTransform>();
    optionalCamera = engine::Camera::main();
}

// Needs awake() to have found a canvas and a rect, and followedTransform to be set, since all
// three are dereferenced directly.
void ImageFollowingWorldTarget::updatePosition() {
    lastPosition = followedTransform->position() + followedPositionOffset;
    engine::Camera* camera = optionalCamera.get();
    // Falls back to the current main camera when the one from awake() is gone, looking it up anew
    // on each such call.
    if (!camera) camera = engine::Camera::main();
    if (!camera) throw engine::MissingReferenceError("No camera to place the image through");
    rectTransform->setAnchoredPosition(
        UIUtils::worldToCanvasPosition(*canvasRectTransform, *camera, lastPosition));
}

PP_TYPE_IMPL(ImageFollowingWorldTarget)
