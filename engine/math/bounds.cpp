#include "engine/math/bounds.h"

#include <utility>

namespace engine {

void Bounds::encapsulate(Vector3 point) {
    setMinMax(Vector3::min(min(), point), Vector3::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    setMinMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max()));
}

bool Bounds::contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::closestPoint(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return {mathf::clamp(p.x, lo.x, hi.x), mathf::clamp(p.y, lo.y, hi.y), mathf::clamp(p.z, lo.z, hi.z)};
}

bool Bounds::intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::intersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the latest entry and the earliest exit over all axes.
    const Vector3 lo = min(), hi = max();
    float enter = 0.0f;
    float exit = mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this slab: inside it for the whole ray or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = mathf::max(enter, t0);
        exit = mathf::min(exit, t1);
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

}  // namespace engine
