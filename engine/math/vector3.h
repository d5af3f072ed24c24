// 3D vector of floats. Left-handed: x right, y up, z forward; cross(right, up) == forward. Equality is
// approximate: vectors closer than 1e-5 compare equal. Angles are in degrees; a positive signed angle
// about an axis turns the way a positive rotation about that axis does (about up: forward toward right).
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    // z = 0. Implicit so 2D values pass wherever a Vector3 is taken.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    constexpr Vector2 toVector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Throws std::out_of_range outside 0..2.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    // Unit length, or zero when the magnitude is 1e-5 or less.
    Vector3 normalized() const;
    void normalize() { *this = normalized(); }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b);
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return lerpUnclamped(a, b, mathf::clamp01(t));
    }
    // Moves by at most maxDistanceDelta, never past target.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Unsigned angle in [0, 180]; 0 when either vector is zero.
    static float angle(Vector3 from, Vector3 to);
    // Angle in [-180, 180], signed by the side of axis the turn from `from` to `to` goes.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z)};
    }
    static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z)};
    }
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    // Mirrors direction about the plane whose normal is normal (normal must be unit length).
    static constexpr Vector3 reflect(Vector3 direction, Vector3 normal) {
        const float f = -2.0f * dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The part of v along onNormal (any length); zero when onNormal is zero.
    static Vector3 project(Vector3 v, Vector3 onNormal);
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    // Turns direction and interpolates length linearly. Opposite vectors turn about some perpendicular.
    static Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 slerp(Vector3 a, Vector3 b, float t) { return slerpUnclamped(a, b, mathf::clamp01(t)); }
    // Turns current toward target by at most maxDegreesDelta (never past it) and changes its length by at
    // most maxMagnitudeDelta. A negative maxDegreesDelta turns away, until facing opposite.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                                 float maxMagnitudeDelta);
    // Makes normal unit length and tangent unit length and perpendicular to it (binormal likewise to both).
    static void orthoNormalize(Vector3& normal, Vector3& tangent);
    static void orthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
    // Critically damped approach to target (see mathf::smoothDamp); never passes target.
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Squared distance below 1e-10.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

}  // namespace engine
