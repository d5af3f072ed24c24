// Unit quaternions for rotations. Angles are in degrees. Euler angles apply about z, then x, then y
// (euler(x, y, z) == euler(0, y, 0) * euler(x, 0, 0) * euler(0, 0, z)) and read back in [0, 360).
// A positive turn about an axis follows the left-handed rule: about up, forward swings toward right.
// Equality compares rotations, not components: q and -q are equal, and so are rotations within about
// 0.16 degrees of each other (|dot| > 1 - 1e-6).
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion euler(float x, float y, float z);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in [0, 360). At x = 90 or 270 (gimbal lock) z reads back as 0 and y carries the turn.
    Vector3 eulerAngles() const;

    // Rotation by degrees about axis (any length); the identity for a zero axis.
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // degrees in [0, 360]; the identity gives 0 degrees about right.
    void toAngleAxis(float& degrees, Vector3& axis) const;

    // Turns forward onto `forward` with up as close to `up` as it can. A zero forward gives the identity;
    // a forward parallel to up gives the shortest turn from world forward.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation taking direction from onto direction to; the identity if either is zero.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    // The rotation whose columns are the given orthonormal axes (where right, up and forward end up).
    static Quaternion fromAxes(Vector3 right, Vector3 up, Vector3 forward);

    static Quaternion inverse(Quaternion q);
    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle between two rotations in [0, 180]; 0 for rotations that compare equal.
    static float angle(Quaternion a, Quaternion b);

    // Normalised linear interpolation along the shorter arc; lerp clamps t to [0, 1].
    static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion lerp(Quaternion a, Quaternion b, float t) {
        return lerpUnclamped(a, b, mathf::clamp01(t));
    }
    // Constant-speed interpolation along the shorter arc; slerp clamps t to [0, 1].
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion slerp(Quaternion a, Quaternion b, float t) {
        return slerpUnclamped(a, b, mathf::clamp01(t));
    }
    // Turns from toward to by at most maxDegreesDelta, never past it. Negative values turn away.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Unit length; the identity when the length is zero.
    Quaternion normalized() const;
    void normalize() { *this = normalized(); }

    // a * b applies b first, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates v (q must be unit length).
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::cross(u, t);
    }
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    friend bool operator==(Quaternion a, Quaternion b) { return std::fabs(dot(a, b)) > 1.0f - 1e-6f; }
};

}  // namespace engine
