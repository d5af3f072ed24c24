/*
 * Converts screen touches into positions and movements on a plane through this object, facing
 * along its forward axis. Touch events from the level's hub enter through handleTouchDown() and
 * the screen-space handleTouchMoved(), which finds a world position by ray or by summing deltas
 * and passes it to the world-space overload. That one either reports the movement at once or, with
 * a speed limit, only stores the target for update() to follow. lastTouchPosition links these
 * steps: each movement is measured from it, so whatever moves it without reporting also decides
 * where the next movement starts.
 */
#include "game/guidepoints/TouchPlane.h"

#include <cmath>
#include <limits>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/services/camera/CameraMultiTarget.h"

namespace {

constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
constexpr float kParallelCosine = 1e-6f;

// The plane's normal: the forward axis, zero when it is too short to point anywhere.
engine::Vector3 planeNormal(const engine::Transform& t) {
    return t.forward().normalized();
}

}  // namespace

void TouchPlane::describe(engine::TypeBuilder<TouchPlane>& t) {
    t.field("movementScale", &TouchPlane::movementScale)
        .field("debugPositionVisalizationObject", &TouchPlane::debugPositionVisalizationObject)
        .field("smoothMovementDebugVisualizationObject", &TouchPlane::smoothMovementDebugVisualizationObject)
        .field("ignoreAxisX", &TouchPlane::ignoreAxisX)
        .field("ignoreAxisY", &TouchPlane::ignoreAxisY)
        .field("ignoreAxisZ", &TouchPlane::ignoreAxisZ)
        .field("maxMovementDistancePerSecond", &TouchPlane::maxMovementDistancePerSecond)
        .field("touchListenersEnabled", &TouchPlane::touchListenersEnabled)
        .field("ignoreTouches", &TouchPlane::ignoreTouches)
        .field("initializeTouchDown", &TouchPlane::initializeTouchDown)
        .field("maxMovementDistancePerFrame", &TouchPlane::maxMovementDistancePerFrame)
        .field("scaleTest", &TouchPlane::scaleTest)
        .field("useCumulativeMovement", &TouchPlane::useCumulativeMovement)
        .operation("cancelTouch", &TouchPlane::cancelTouch)
        .operation("fireTouchDown", &TouchPlane::fireTouchDown)
        .operation("refreshTouchPosition",
                   [](TouchPlane& p, const engine::OperationArg&) { p.refreshTouchPosition(); })
        .operation("setIgnoreTouches", &TouchPlane::setIgnoreTouches)
        .operation("setMovementScale", &TouchPlane::setMovementScale)
        .operation("updateNormals", &TouchPlane::updateNormals);
}

engine::Connection TouchPlane::addTouchMovementListener(MovementListener listener,
                                                        const engine::Object* owner) {
    return touchMovementListeners_.add(std::move(listener), owner);
}

engine::Connection TouchPlane::addTouchToggleListener(ToggleListener listener, const engine::Object* owner) {
    return touchToggleListeners_.add(std::move(listener), owner);
}

engine::Camera* TouchPlane::mainCamera() {
    // Looking the main camera up walks the scene; the one found stays while it still qualifies.
    engine::Camera* cached = mainCamera_.get();
    if (cached && cached->enabled() && cached->gameObject().activeInHierarchy() &&
        cached->gameObject().compareTag("MainCamera"))
        return cached;
    cached = engine::Camera::main();
    mainCamera_ = cached;
    return cached;
}

void TouchPlane::awake() {
    if (engine::Camera* camera = engine::Camera::main())
        cameraMultiTarget = camera->getComponent<CameraMultiTarget>();
}

void TouchPlane::start() {
    level = TransformExtensionsPR::findLevelParent(&transform());
    if (Level* found = level.get()) inputManager = found->inputManager;
    if (!inputManager) {
        engine::Log::error("TouchPlane " + gameObject().name() +
                               (level ? ": its level has no input hub" : ": no parent level"),
                           this);
        return;
    }
    started = true;
    // The plane subscribes itself only while touchListenersEnabled is false; when it is true,
    // neither start() nor onEnable() connects it to the hub.
    if (!touchListenersEnabled) subscribe();
    // A finger that went down before the subscription sent its toggle too early, so the touch-down
    // is replayed here.
    if (initializeTouchDown && isTouchDown()) handleTouchDown(true);
}

void TouchPlane::onEnable() {
    // Before start() has found the hub there is nothing to subscribe to; after that, enabling
    // restores what onDisable() disconnected.
    if (started && !touchListenersEnabled) subscribe();
}

void TouchPlane::onDisable() {
    unsubscribe();
}

void TouchPlane::subscribe() {
    Vimbel::InputManager* hub = inputManager.get();
    // start() and onEnable() both lead here; a second subscription would handle each hub event
    // twice.
    if (!hub || hubToggle_.connected()) return;
    hubToggle_ = hub->addTouchToggleListener([this](bool down) { handleTouchDown(down); }, &gameObject());
    hubMovement_ = hub->addTouchMovementListener([this](engine::Vector2 delta) { handleTouchMoved(delta); },
                                                 &gameObject());
}

void TouchPlane::unsubscribe() {
    hubToggle_.disconnect();
    hubMovement_.disconnect();
}

std::optional<engine::Vector3> TouchPlane::findTouchPositionOnPlane(engine::Vector2 screenPosition) {
    engine::Camera* camera = mainCamera();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->screenPointToRay(screenPosition);
    const engine::Vector3 n = planeNormal(transform());
    const engine::Vector3 o = transform().position();
    const float den = engine::Vector3::dot(ray.direction, n);
    // Both are unit vectors: den is the cosine of the angle between the ray and the normal. A turned
    // plane's axes are never exactly at right angles to a ray, so within a millionth counts as parallel
    // (its hit would lie absurdly far away).
    if (std::abs(den) < kParallelCosine) return std::nullopt;
    // The distance along the ray: from z = 0 straight towards a plane at z = 10 this is 10. A
    // value of zero or less means the plane is at or behind the ray's origin, which counts as a
    // miss.
    const float t = (engine::Vector3::dot(o, n) - engine::Vector3::dot(ray.origin, n)) / den;
    if (!(t > 0)) return std::nullopt;
    engine::Vector3 hit = ray.origin + ray.direction * t;
    // Stored before the ignored axes are replaced by the plane's own coordinates, so it can differ
    // from the returned point.
    lastRawTouchPosition = hit;
    if (ignoreAxisX) hit.x = o.x;
    if (ignoreAxisY) hit.y = o.y;
    if (ignoreAxisZ) hit.z = o.z;
    return hit;
}

// A miss gives the zero vector, which looks like a hit at the world origin; use
// findTouchPositionOnPlane() where the difference matters.
engine::Vector3 TouchPlane::getTouchPositionOnPlane(engine::Vector2 screenPosition) {
    return findTouchPositionOnPlane(screenPosition).value_or(engine::Vector3::zero());
}

std::optional<engine::Vector3> TouchPlane::findHubTouchPosition(engine::Vector2 screenOffset) {
    Vimbel::InputManager* hub = inputManager.get();
    if (!hub) return std::nullopt;
    return findTouchPositionOnPlane(hub->endTouch + screenOffset);
}

engine::Vector3 TouchPlane::snapToPlane(engine::Vector3 position) {
    const engine::Vector3 n = planeNormal(transform());
    const engine::Vector3 o = transform().position();
    // Subtracts the signed distance along the normal: a point 3 in front of the plane moves back
    // by 3, and one behind it moves forward.
    return position - n * (engine::Vector3::dot(position, n) - engine::Vector3::dot(o, n));
}

void TouchPlane::refreshTouchPosition() {
    if (!inputManager) return;
    if (std::optional<engine::Vector3> p = findHubTouchPosition())
        lastTouchPosition = lastSmoothedTouchPosition = *p;
}

// ignoreTouches is not tested here: it holds back movement, while touch-downs and touch-ups still
// reach the listeners. A touch-down also clears the offsets left by setOffset().
void TouchPlane::handleTouchDown(bool touchDown) {
    Vimbel::InputManager* hub = inputManager.get();
    if (hub) lastTouchScreenPosition = hub->currentTouch;
    if (touchDown) {
        startTouchScreenPositionOffset = {};
        startTouchWorldPositionOffset = {};
        // A miss keeps the last positions; a cumulative drag then has no start on the plane to sum from.
        std::optional<engine::Vector3> p = findHubTouchPosition();
        if (p) lastTouchPosition = lastSmoothedTouchPosition = startTouchWorldPosition = *p;
        dragStartedOnPlane_ = p.has_value();
        startTouchScreenPosition = lastTouchScreenPosition;
        currentCumulativeTouchOffset = {};
    }
    notifyToggleListeners(lastTouchPosition, touchDown);
}

void TouchPlane::handleTouchMoved(engine::Vector2 touchDelta) {
    Vimbel::InputManager* hub = inputManager.get();
    if (!hub) return;
    lastTouchScreenPosition = hub->currentTouch;
    if (ignoreTouches) return;
    if (!useCumulativeMovement) {
        // The offsets from setOffset() are applied on both sides of the ray cast: one shifts the
        // screen point, the other is taken off the hit. A miss skips this event and leaves
        // lastTouchPosition alone.
        if (std::optional<engine::Vector3> p = findHubTouchPosition(startTouchScreenPositionOffset))
            handleTouchMoved(*p - startTouchWorldPositionOffset);
        return;
    }
    engine::Camera* camera = mainCamera();
    if (!camera || !dragStartedOnPlane_) return;
    const engine::Transform& view = camera->transform();
    const float distance = engine::Vector3::distance(view.position(), transform().position());
    // World units per pixel, growing with the camera's distance so that a drag keeps pace with the
    // view. At width 1000, distance 20 and scaleTest 10, the factor is kCumulativeWidthUnits *
    // 0.002.
    const float k = (kCumulativeWidthUnits / float(engine::Screen::width())) * (distance / scaleTest);
    engine::Vector3 w = (view.right() * touchDelta.x + view.up() * touchDelta.y) * k;
    const engine::Vector3 n = transform().forward();
    const float nn = engine::Vector3::dot(n, n);
    // Removes the part along the normal, so the summed drag stays parallel to the plane. Dividing
    // by nn makes this right for a normal of any length but zero.
    if (nn >= kSmallestFloat) w = w - n * (engine::Vector3::dot(w, n) / nn);
    currentCumulativeTouchOffset = currentCumulativeTouchOffset + w;
    // The sum is added to the touch-down position rather than cast as a ray, so the drag goes on
    // even where the finger's ray would miss the plane.
    handleTouchMoved(startTouchWorldPosition + currentCumulativeTouchOffset);
}

void TouchPlane::handleTouchMoved(engine::Vector3 touchWorldPosition) {
    // With a speed limit set, only the target is stored below and followAtLimitedSpeed() does the
    // reporting; doing both would move things twice.
    if (engine::mathf::approximately(maxMovementDistancePerSecond, 0)) {
        engine::Vector3 movement = (touchWorldPosition - lastTouchPosition) * movementScale;
        // The scale comes before the cap: a move of 4 at scale 0.5 is 2, and a cap of 1.5 makes it
        // 1.5. The cut part is not made up later, because lastTouchPosition still takes the full
        // position.
        if (movement.magnitude() > maxMovementDistancePerFrame)
            movement = movement.normalized() * maxMovementDistancePerFrame;
        notifyMovementListeners(touchWorldPosition, movement);
    }
    lastTouchPosition = touchWorldPosition;
}

void TouchPlane::cancelTouch() {
    // Runs the same path as a real touch-up, including overrides such as TouchLine's. The hub's
    // own touchDown is not changed here, so isTouchDown() still follows the hub.
    if (isTouchDown()) handleTouchDown(false);
}

bool TouchPlane::isTouchDown() const {
    const Vimbel::InputManager* hub = inputManager.get();
    return hub && hub->touchDown;
}

void TouchPlane::setOffset(engine::Transform* worldObject) {
    Vimbel::InputManager* hub = inputManager.get();
    engine::Camera* camera = mainCamera();
    if (!worldObject || !hub || !camera) return;
    const engine::Vector3 screen = camera->worldToScreenPoint(worldObject->position());
    const engine::Vector2 s{screen.x, screen.y};
    std::optional<engine::Vector3> hit = findTouchPositionOnPlane(s);
    if (!hit) return;
    // Makes the drag act as if the finger were on the object, without a jump. With the finger at
    // screen x 100 and the object at 140, the screen offset is 40; if that point hits the plane at
    // 7 while lastTouchPosition is 5, the world offset is 2, and an unmoved finger still gives 7 -
    // 2 = 5.
    startTouchScreenPositionOffset = s - hub->endTouch;
    startTouchWorldPositionOffset = *hit - lastTouchPosition;
}

void TouchPlane::updateNormals() {
    // Without a rig or a target pose, the three axes keep their previous values.
    CameraMultiTarget* rig = cameraMultiTarget.get();
    if (!rig) return;
    std::optional<PositionAndRotation> pose = rig->targetPositionAndRotation();
    if (!pose) return;
    movementForwardNormal = pose->rotation * engine::Vector3::forward();
    touchPlaneUp = pose->rotation * engine::Vector3::up();
    touchPlaneRight = pose->rotation * engine::Vector3::right();
}

void TouchPlane::update() {
    followAtLimitedSpeed();
    moveDebugMarker();
}

void TouchPlane::followAtLimitedSpeed() {
    if (!(maxMovementDistancePerSecond > 0) || !isTouchDown()) return;
    engine::Vector3 step = lastTouchPosition - lastSmoothedTouchPosition;
    // Once the smoothed position has caught up, no further movement is reported.
    if (step.sqrMagnitude() < 1e-10f) return;
    // At 3 units per second, a 0.02 s frame moves at most 0.06. The rest stays as a gap for later
    // frames, but following stops when the finger lifts.
    step = engine::Vector3::clampMagnitude(step, maxMovementDistancePerSecond * engine::Time::deltaTime());
    lastSmoothedTouchPosition = lastSmoothedTouchPosition + step;
    // The scale affects only the reported movement; the smoothed position advances by the unscaled
    // step, or it would not arrive at the touch.
    notifyMovementListeners(lastSmoothedTouchPosition, step * movementScale);
}

void TouchPlane::moveDebugMarker() {
    engine::Transform* marker = debugPositionVisalizationObject.get();
    if (!marker) return;
    if (smoothMovementDebugVisualizationObject) {
        const engine::Vector3 target = lastTouchPosition + startTouchWorldPositionOffset;
        // Keeps 60% of the gap each frame, so a gap of 10 shrinks to 6 and then 3.6; the pace
        // depends on the frame rate.
        marker->setPosition(target + (marker->position() - target) * 0.6f);
    } else if (std::optional<engine::Vector3> p = findHubTouchPosition(startTouchScreenPositionOffset)) {
        marker->setPosition(*p);
    }
}

PP_TYPE_IMPL(TouchPlane)
