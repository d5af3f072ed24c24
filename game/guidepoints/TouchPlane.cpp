#include "game/guidepoints/TouchPlane.h"

#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

void TouchPlane::describe(engine::TypeBuilder<TouchPlane>& t) {
    t.field("movementScale", &TouchPlane::movementScale)
        .field("maxMovementDistancePerFrame", &TouchPlane::maxMovementDistancePerFrame)
        .field("maxMovementDistancePerSecond", &TouchPlane::maxMovementDistancePerSecond);
}

engine::Vector3 TouchPlane::snapToPlane(engine::Vector3 position) {
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 normal = transform().forward().normalized();
    return position - normal * engine::Vector3::dot(position - origin, normal);
}

std::optional<engine::Vector3> TouchPlane::projectScreenPoint(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->screenPointToRay(screen);
    const engine::Plane plane(transform().forward().normalized(), transform().position());
    float enter = 0.0f;
    if (!plane.raycast(ray, enter)) return std::nullopt;
    return ray.getPoint(enter);
}

void TouchPlane::start() {
    Vimbel::InputManager* hub = nullptr;
    if (Level* level = TransformUtils::findParent<Level>(&transform(), true)) hub = level->inputManager.get();
    if (!hub) hub = TransformUtils::findParent<Vimbel::InputManager>(&transform(), true);
    if (!hub) return;
    engine::Handle<Vimbel::InputManager> source = hub;
    hub->addTouchToggleListener(
        [this, source](bool down) {
            if (source) handleHubToggled(source->endTouch, down);
        },
        this);
    hub->addTouchMovementListener(
        [this, source](engine::Vector2) {
            if (source) handleHubMoved(source->currentTouch);
        },
        this);
}

void TouchPlane::handleHubToggled(engine::Vector2 screen, bool down) {
    const std::optional<engine::Vector3> position = projectScreenPoint(screen);
    if (!position) {
        // A lift must still end the touch for the listeners, at the last place it was seen.
        if (!down && held_) {
            held_ = false;
            touchToggleListeners.invoke(lastPosition_, false);
        }
        return;
    }
    held_ = down;
    lastPosition_ = *position;
    touchToggleListeners.invoke(*position, down);
}

void TouchPlane::handleHubMoved(engine::Vector2 screen) {
    if (!held_) return;
    const std::optional<engine::Vector3> position = projectScreenPoint(screen);
    if (!position) return;
    engine::Vector3 delta = (*position - lastPosition_) * movementScale;
    const float limit = maxMovementDistancePerSecond > 0.0f
                            ? maxMovementDistancePerSecond * engine::Time::deltaTime()
                            : maxMovementDistancePerFrame;
    if (delta.magnitude() > limit) delta = delta.normalized() * limit;
    lastPosition_ = *position;
    touchMovementListeners.invoke(*position, delta);
}
