// The vector with one component replaced.
#pragma once

#include "engine/math/vector3.h"

// The vector is taken by value, so the caller's own stays unchanged: withY({1, 2, 3}, 5) returns
// {1, 5, 3}.
class Vector3Extensions {
  public:
    static constexpr engine::Vector3 withX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr engine::Vector3 withY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr engine::Vector3 withZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
};
