/*
 * Builds planes with a unit normal and finds where a ray meets them.
 */
#include "engine/math/plane.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.normalized()) {
    distance = -Vector3::dot(normal, point);
}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : normal(Vector3::cross(b - a, c - a).normalized()) {
    distance = -Vector3::dot(normal, a);
}

bool Plane::raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::dot(ray.direction, normal);
    const float toPlane = -Vector3::dot(ray.origin, normal) - distance;
    if (mathf::approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Solves dot(origin + direction * enter, normal) + distance = 0. From height 5 straight down
    // onto a ground plane at 0: -5 / -1 = 5. An origin on the plane gives 0 and false.
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
