// A per-axis boolean mask (which axes a follower copies, which a pin holds).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/field_codec.h"

struct FlagsVector3 {
    bool x = false;
    bool y = false;
    bool z = false;

    constexpr FlagsVector3() = default;
    constexpr FlagsVector3(bool x, bool y, bool z) : x(x), y(y), z(z) {}

    // 1 for each set flag, 0 otherwise.
    engine::Vector3 toVector() const { return {x ? 1.0f : 0.0f, y ? 1.0f : 0.0f, z ? 1.0f : 0.0f}; }
    // Keeps the components whose flag is set and zeroes the others.
    engine::Vector3 strip(engine::Vector3 v) const {
        return {x ? v.x : 0.0f, y ? v.y : 0.0f, z ? v.z : 0.0f};
    }
    void stripInPlace(engine::Vector3& v) const { v = strip(v); }
    // Zeroes the components whose flag is set and keeps the others.
    engine::Vector3 stripWhenPositive(engine::Vector3 v) const {
        return {x ? 0.0f : v.x, y ? 0.0f : v.y, z ? 0.0f : v.z};
    }
    void stripWhenPositiveInPlace(engine::Vector3& v) const { v = stripWhenPositive(v); }
    bool isAnyEnabled() const { return x || y || z; }

    static void describe(engine::StructBuilder<FlagsVector3>& b) {
        b.field("x", &FlagsVector3::x).field("y", &FlagsVector3::y).field("z", &FlagsVector3::z);
    }
};
