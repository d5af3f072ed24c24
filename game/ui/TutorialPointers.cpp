/*
 * Drives the tutorial's moving hints, mostly by working out a position each frame from stored
 * state. The two hand movers advance a parameter by the frame time and look up a point on a curve.
 * The flying object works in screen space, with depth as z, and converts back to world space each
 * frame. The edge indicator turns the tracked object's viewport point into a place on its canvas,
 * whose size is read in start().
 */
#include "game/ui/TutorialPointers.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

}  // namespace

// ---- MoveAroundTutorial ----

void MoveAroundTutorial::describe(engine::TypeBuilder<MoveAroundTutorial>& t) {
    t.field("hand", &MoveAroundTutorial::hand)
        .field("scale", &MoveAroundTutorial::scale)
        .field("timeScale", &MoveAroundTutorial::timeScale)
        .field("offset", &MoveAroundTutorial::offset)
        .field("time", &MoveAroundTutorial::time);
}

// The divisor stays between 2 and 4, so it can't reach zero. At t = 0 the factor a is 1 and the
// point is the right tip, offset.x + scale.x; at t = pi / 2 it is 0.5 and the point is the
// crossing at offset.
engine::Vector2 MoveAroundTutorial::pointAt(float t) const {
    const float a = 2 / (3 - std::cos(2 * t));
    return {std::cos(t) * a * scale.x + offset.x, std::sin(2 * t) * a * 0.5f * scale.y + offset.y};
}

void MoveAroundTutorial::place() {
    engine::Image* image = hand.get();
    if (!image) return;
    engine::RectTransform::of(image->gameObject()).setAnchoredPosition(pointAt(time));
}

void MoveAroundTutorial::update() {
    time += engine::Time::deltaTime() * timeScale;
    // The curve repeats every 2 pi: keeping the parameter small keeps the hand's path exact over long runs.
    constexpr float kTwoPi = 6.283185307179586f;
    // Wraps only past 64 loops, about 402.12: a time of 402.2 becomes about 0.08, the same point
    // on the curve. fmod keeps the sign, so a negative timeScale goes on running backwards.
    // Infinite values are left out because fmod would turn them into NaN.
    if (std::isfinite(time) && std::abs(time) > 64 * kTwoPi) time = std::fmod(time, kTwoPi);
    place();
}

// ---- MoveHandAround ----

void MoveHandAround::describe(engine::TypeBuilder<MoveHandAround>& t) {
    t.field("image", &MoveHandAround::image)
        .field("end", &MoveHandAround::end)
        .field("pathCreator", &MoveHandAround::pathCreator)
        .field("speed", &MoveHandAround::speed)
        .field("dstTravelled", &MoveHandAround::dstTravelled);
}

void MoveHandAround::update() {
    engine::PathCreator* creator = pathCreator.get();
    if (!creator || !creator->hasPath()) {
        // Logs once per gap, not every frame; finding a path clears the flag, so a later loss is
        // logged again. The distance stands still meanwhile.
        if (!reportedMissing_)
            engine::Log::error("MoveHandAround has no path holder with a path in pathCreator", this);
        reportedMissing_ = true;
        return;
    }
    reportedMissing_ = false;
    // The distance is never wrapped here; the `end` rule passed with it deals with values beyond
    // the path's length.
    dstTravelled += speed * engine::Time::deltaTime();
    transform().setPosition(creator->path().getPointAtDistance(dstTravelled, end));
}

// ---- MoveToUiCanvasObject ----

void MoveToUiCanvasObject::describe(engine::TypeBuilder<MoveToUiCanvasObject>& t) {
    t.field("uiTarget", &MoveToUiCanvasObject::uiTarget)
        .field("startScreenPosition", &MoveToUiCanvasObject::startScreenPosition)
        .field("endScreenPosition", &MoveToUiCanvasObject::endScreenPosition)
        .field("currentScreenPosition", &MoveToUiCanvasObject::currentScreenPosition)
        .field("worldCameraPlaneNormal", &MoveToUiCanvasObject::worldCameraPlaneNormal);
}

void MoveToUiCanvasObject::start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::error("MoveToUiCanvasObject found no main camera", this);
        return;
    }
    worldCameraPlaneNormal = camera->transform().right();
    startScreenPosition = camera->worldToScreenPoint(transform().position());
    currentScreenPosition = startScreenPosition;
    // On a 1920 x 1080 screen the end is at (1632, 972), and a start depth of 12 ends at 7.
    endScreenPosition = {kEndX * static_cast<float>(engine::Screen::width()),
                         kEndY * static_cast<float>(engine::Screen::height()),
                         startScreenPosition.z - kNearer};
    engine::tween::scale(&transform(), kScale, kScaleSeconds).setTarget(this);
    // Set last, so that without a camera at start update() does nothing instead of flying between
    // unset positions.
    started_ = true;
}

void MoveToUiCanvasObject::update() {
    if (!started_) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 toEnd = endScreenPosition - currentScreenPosition;
    const float distance = toEnd.magnitude();
    const float step = kSpeed * engine::Time::deltaTime();
    // Snaps to the end when one step would reach or pass it, which prevents overshoot and a
    // division by zero. Otherwise it covers step / distance of the way: at 0.016 s a step is 48, a
    // tenth of a remaining 480.
    if (distance <= step || distance <= 0)
        currentScreenPosition = endScreenPosition;
    else
        currentScreenPosition += toEnd * (step / distance);
    // Converted anew each frame with the current camera, so the flight keeps its screen path even
    // if the camera moves.
    transform().setPosition(camera->screenToWorldPoint(currentScreenPosition));
}

// ---- ImageTrackingWorldObjectOnScreenBounds ----

void ImageTrackingWorldObjectOnScreenBounds::describe(
    engine::TypeBuilder<ImageTrackingWorldObjectOnScreenBounds>& t) {
    t.field("image", &ImageTrackingWorldObjectOnScreenBounds::image)
        .field("worldObject", &ImageTrackingWorldObjectOnScreenBounds::worldObject)
        .field("marginY", &ImageTrackingWorldObjectOnScreenBounds::marginY)
        .field("marginX", &ImageTrackingWorldObjectOnScreenBounds::marginX)
        .field("angleOffset", &ImageTrackingWorldObjectOnScreenBounds::angleOffset)
        .field("rotateImage", &ImageTrackingWorldObjectOnScreenBounds::rotateImage)
        .field("alwaysShowEvenWithinBounds",
               &ImageTrackingWorldObjectOnScreenBounds::alwaysShowEvenWithinBounds);
}

void ImageTrackingWorldObjectOnScreenBounds::start() {
    canvas = getComponentInParent<engine::Canvas>(true);
    if (engine::Canvas* found = canvas.get()) {
        const engine::Rect rect = found->rectTransform().rect();
        width = rect.width;
        height = rect.height;
    } else {
        engine::Log::error("ImageTrackingWorldObjectOnScreenBounds has no canvas at or above it", this);
    }
    // Hidden until an update has worked out a place for it.
    if (engine::Image* indicator = image.get()) indicator->setEnabled(false);
}

void ImageTrackingWorldObjectOnScreenBounds::update() {
    engine::Image* indicator = image.get();
    if (!indicator) return;
    engine::Transform* tracked = worldObject.get();
    engine::Camera* camera = engine::Camera::main();
    if (!tracked || !camera) {
        indicator->setEnabled(false);
        return;
    }
    const engine::Vector3 viewport = camera->worldToViewportPoint(tracked->position());
    placeForViewport(viewport.x, viewport.y);
}

void ImageTrackingWorldObjectOnScreenBounds::placeForViewport(float vx, float vy) {
    engine::Image* indicator = image.get();
    if (!indicator) return;
    // The sign of the margin moves the switch to the edge. With 0.15, the normal mode treats -0.15
    // to 1.15 as inside, so the object must be well off screen; the always-shown mode uses 0.15 to
    // 0.85 and pins the image before it reaches the border.
    const float mx = alwaysShowEvenWithinBounds ? -marginX : marginX;
    const float my = alwaysShowEvenWithinBounds ? -marginY : marginY;
    // Distance of the pinned image from the canvas centre: a width of 1000 and a margin of 0.15
    // give 350. In the always-shown mode this equals the free position at the limit, (0.85 - 0.5)
    // * 1000, so the image doesn't jump there.
    const float edgeX = (0.5f - std::abs(marginX)) * width;
    const float edgeY = (0.5f - std::abs(marginY)) * height;

    bool insideX = false;
    float x = 0;
    if (vx < -mx)
        x = -edgeX;
    else if (vx > 1 + mx)
        x = edgeX;
    else {
        insideX = true;
        x = (vx - 0.5f) * width;
    }
    float y = 0;
    if (vy < -my)
        y = -edgeY;
    else if (vy > 1 + my)
        y = edgeY;
    else {
        y = (vy - 0.5f) * height;
        // Hides only when both axes are inside. An object at (0.5, 1.3) is inside in x alone, so
        // the image stays visible at x = 0 on the top edge.
        if (insideX && !alwaysShowEvenWithinBounds) {
            indicator->setEnabled(false);
            return;
        }
    }

    indicator->setEnabled(true);
    engine::RectTransform& rect = engine::RectTransform::of(indicator->gameObject());
    // The angle is taken from the screen centre in viewport fractions: straight right gives 0
    // degrees and straight up 90, before angleOffset is added.
    if (rotateImage)
        indicator->gameObject().transform().setLocalRotation(engine::Quaternion::euler(
            0, 0, std::atan2(vy - 0.5f, vx - 0.5f) * kRadiansToDegrees + angleOffset));
    rect.setAnchoredPosition({x, y});
}

PP_TYPE_IMPL(MoveAroundTutorial)
PP_TYPE_IMPL(MoveHandAround)
PP_TYPE_IMPL(MoveToUiCanvasObject)
PP_TYPE_IMPL(TapTapTapHintUI)
PP_TYPE_IMPL(ImageTrackingWorldObjectOnScreenBounds)
