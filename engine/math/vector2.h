// 2D vector of floats (x right, y up). Equality is approximate: vectors closer than 1e-5 compare equal.
// Angles are in degrees; positive signed angles turn counter-clockwise (from +x toward +y).
#pragma once

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Throws std::out_of_range outside 0..1.
    float operator[](int index) const;
    float& operator[](int index);

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Unit length, or zero when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    void normalize() { *this = normalized(); }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b);
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
        return lerpUnclamped(a, b, mathf::clamp01(t));
    }
    // Moves by at most maxDistanceDelta, never past target.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in [0, 180]; 0 when either vector is zero.
    static float angle(Vector2 from, Vector2 to);
    // In [-180, 180], positive counter-clockwise.
    static float signedAngle(Vector2 from, Vector2 to);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 min(Vector2 a, Vector2 b) {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y)};
    }
    static constexpr Vector2 max(Vector2 a, Vector2 b) {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y)};
    }
    static Vector2 clampMagnitude(Vector2 v, float maxLength);
    // Mirrors direction about the line whose normal is normal (normal must be unit length).
    static constexpr Vector2 reflect(Vector2 direction, Vector2 normal) {
        const float f = -2.0f * dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Component-wise mathf::smoothDamp on the vector as a whole: never passes target.
    static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Squared distance below 1e-10.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

}  // namespace engine
