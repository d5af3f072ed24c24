// Axis-aligned box as center and extents (half the size). Containment and intersection include the
// faces, so touching boxes intersect. Extents are expected to be non-negative.
#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center, extents;

    static Bounds fromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void setSize(Vector3 size) { extents = size * 0.5f; }
    void setMinMax(Vector3 min, Vector3 max) { *this = fromMinMax(min, max); }

    // Grows to include the point or box.
    void encapsulate(Vector3 point);
    void encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    void expand(Vector3 amount) { extents += amount * 0.5f; }

    bool contains(Vector3 point) const;
    // The point itself when inside, else the nearest point on the surface.
    Vector3 closestPoint(Vector3 point) const;
    float sqrDistance(Vector3 point) const { return (closestPoint(point) - point).sqrMagnitude(); }
    bool intersects(const Bounds& other) const;
    // distance is how far along the ray the box is entered; 0 when the ray starts inside. A box behind
    // the ray is a miss.
    bool intersectRay(const Ray& ray, float& distance) const;
    bool intersectRay(const Ray& ray) const {
        float ignored;
        return intersectRay(ray, ignored);
    }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
