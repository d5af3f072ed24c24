/*
 * Turns a screen touch into a distance that ranks touchable objects. The touch ray is cut with an
 * upright plane through the object, and the hit is compared with the box that getTouchBounds
 * supplies, which derived types override.
 */
#include "game/balancescale/TouchableObject.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace BalanceScale {

namespace {

// The camera's forward with its vertical part removed; zero when it looks (almost) straight up or down.
engine::Vector3 horizontalForward(const engine::Camera& camera) {
    engine::Vector3 forward = camera.transform().forward();
    forward.y = 0;
    const float length = forward.magnitude();
    // The threshold avoids dividing by a length near zero. The zero vector it gives instead makes
    // the parallel test in getTouchPositionOnPlane succeed.
    return length > 1e-5f ? forward * (1.0f / length) : engine::Vector3::zero();
}

}  // namespace

engine::Vector3 TouchableObject::getTouchPositionOnPlane(engine::Vector2 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3::zero();
    const engine::Ray ray = camera->screenPointToRay(screenPosition);
    const engine::Vector3 normal = horizontalForward(*camera);
    const float d = engine::Vector3::dot(normal, ray.direction);
    if (std::fabs(d) < engine::mathf::Epsilon * 8.0f) return engine::Vector3::zero();
    const engine::Vector3 position = transform().position();
    // With the camera at (0, 5, 0) facing +z, an object at z = 10 and a ray along (0, -0.6, 0.8),
    // t is 10 / 0.8 = 12.5 and the hit is (0, -2.5, 10).
    const float t = (engine::Vector3::dot(normal, position) - engine::Vector3::dot(normal, ray.origin)) / d;
    if (!(t > 0)) return engine::Vector3::zero();
    lastTouchPosition = ray.origin + ray.direction * t;
    return lastTouchPosition;
}

float TouchableObject::getTouchDistance(engine::Vector2 screenPosition, engine::Vector3& closestPoint) {
    const engine::Bounds box = getTouchBounds();
    const engine::Vector3 touch = getTouchPositionOnPlane(screenPosition);
    closestPoint = box.closestPoint(touch);
    engine::Camera* camera = engine::Camera::main();
    const float cameraDistance =
        camera ? (camera->transform().position() - transform().position()).magnitude() : 0.0f;
    // Boxes holding the touch at 10 and 12 units from the camera score 0.10 and 0.12. A miss by
    // 0.05 at 10 units scores 0.15 and loses to both.
    return (touch - closestPoint).magnitude() + cameraDistance * kCameraDistanceFactor;
}

float TouchableObject::getTouchDistance(engine::Vector2 screenPosition) {
    return getTouchDistance(screenPosition, lastClosestPosition);
}

// Updates lastTouchPosition on a hit, but leaves lastClosestPosition alone.
engine::Vector3 TouchableObject::getClosestPoint(engine::Vector2 screenPosition) {
    return getTouchBounds().closestPoint(getTouchPositionOnPlane(screenPosition));
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::TouchableObject)
