// A half-line: origin plus a unit direction. The constructor normalises the direction (a zero direction
// stays zero); assigning the field directly is the caller's promise that it is unit length.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
