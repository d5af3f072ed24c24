// A camera pose: world position and rotation. Two poses are equal when their positions are within 1e-5
// of each other (squared distance below 1e-10) and their rotations match as quaternions (dot above
// 0.999999): a rotation and its negated quaternion are not equal here, unlike engine::Quaternion's ==.
#pragma once

#include <cstddef>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

struct PositionAndRotation {
    engine::Vector3 position;
    engine::Quaternion rotation;

    friend bool operator==(const PositionAndRotation& a, const PositionAndRotation& b) {
        return (a.position - b.position).sqrMagnitude() < 9.9999994e-11f &&
               engine::Quaternion::dot(a.rotation, b.rotation) > 0.999999f;
    }
    // Of the exact values (equal poses that differ by rounding may hash apart).
    size_t hashCode() const;
};
