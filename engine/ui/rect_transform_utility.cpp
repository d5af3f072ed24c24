/*
 * Each conversion here builds on the one before: a screen point becomes a ray, the ray a hit on
 * the element's plane, the hit a point in local space, and that point a containment test. A false
 * result passes up unchanged, leaving the caller's output parameter unwritten. The camera
 * functions sit in one shared bridge object that the renderer fills.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the bridge exists whichever caller comes first
// during start-up.
UICameraBridge& bridge() {
    static UICameraBridge b;
    return b;
}

}  // namespace

void RectTransformUtility::setCameraBridge(UICameraBridge b) {
    bridge() = std::move(b);
}
const UICameraBridge& RectTransformUtility::cameraBridge() {
    return bridge();
}

Ray RectTransformUtility::screenPointToRay(const Camera* camera, Vector2 screenPoint) {
    // The function is tested as well as the camera, because calling an empty std::function throws.
    if (camera && bridge().screenPointToRay) return bridge().screenPointToRay(*camera, screenPoint);
    return Ray(Vector3{screenPoint.x, screenPoint.y, -100000.f}, Vector3::forward());
}

Vector2 RectTransformUtility::worldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera && bridge().worldToScreenPoint) return bridge().worldToScreenPoint(*camera, worldPoint).xy();
    return worldPoint.xy();
}

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    rect.refresh();
    const Ray ray = screenPointToRay(camera, screenPoint);
    const Transform& t = rect.transform();
    const Vector3 normal = t.forward();
    const float denom = Vector3::dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    // Without a camera, an unrotated element at z = 0 gives denom 1 and dist 100000, so the hit is
    // (x, y, 0).
    const float dist = Vector3::dot(t.position() - ray.origin, normal) / denom;
    worldPoint = ray.getPoint(dist);
    return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect.transform().inverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().contains(local);
}

}  // namespace engine
