// 4D vector of floats (homogeneous points, shader parameters, matrix rows and columns). Equality is
// approximate: vectors closer than 1e-5 compare equal.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    // Implicit: a Vector3 widens with w = 0 (pass w = 1 for a point).
    constexpr Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}  // NOLINT
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Throws std::out_of_range outside 0..3.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const;
    // Unit length, or zero when the magnitude is 1e-5 or less.
    Vector4 normalized() const;
    void normalize() { *this = normalized(); }

    static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) {
        return lerpUnclamped(a, b, mathf::clamp01(t));
    }
    static Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 min(Vector4 a, Vector4 b) {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z), mathf::min(a.w, b.w)};
    }
    static constexpr Vector4 max(Vector4 a, Vector4 b) {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z), mathf::max(a.w, b.w)};
    }
    static constexpr Vector4 scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // The part of v along onNormal; zero when onNormal is zero.
    static Vector4 project(Vector4 v, Vector4 onNormal);

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // Squared distance below 1e-10.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

}  // namespace engine
