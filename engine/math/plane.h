// Infinite plane: the points p with dot(normal, p) + distance == 0, normal unit length. The positive
// side is the one the normal points into.
#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    // Through point, facing normal (normalised here).
    Plane(Vector3 inNormal, Vector3 point);
    Plane(Vector3 inNormal, float d);
    // Through three points; the normal is cross(b - a, c - a), so a, b, c run clockwise seen from the
    // positive side (left-handed).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Signed: positive on the side the normal points into.
    float getDistanceToPoint(Vector3 point) const { return Vector3::dot(normal, point) + distance; }
    bool getSide(Vector3 point) const { return getDistanceToPoint(point) > 0.0f; }
    bool sameSide(Vector3 a, Vector3 b) const { return getSide(a) == getSide(b); }
    Vector3 closestPointOnPlane(Vector3 point) const { return point - normal * getDistanceToPoint(point); }
    Plane flipped() const { return Plane(-normal, -distance); }
    void flip() { *this = flipped(); }

    // True when the ray crosses the plane ahead of its origin; enter is then the distance along the ray.
    // Behind the origin: false, with enter the (negative) distance back to the plane. Parallel: false, 0.
    bool raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
