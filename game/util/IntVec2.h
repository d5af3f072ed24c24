// Integer cell coordinate and unit step of every grid in the game.
// Grid (x, y) lies in the world's horizontal plane at world (x, 0, y): grid up (0, 1) is world +z, grid
// right (1, 0) world +x. Arithmetic wraps at 32 bits, like the stored hash; conversions from floats
// truncate toward zero and saturate instead of overflowing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "engine/scene/field_codec.h"

struct IntVec2 {
    int32_t x = 0;
    int32_t y = 0;

    static const IntVec2 zero;
    static const IntVec2 left;
    static const IntVec2 right;
    static const IntVec2 up;
    static const IntVec2 down;

    constexpr IntVec2() = default;
    constexpr IntVec2(int32_t x, int32_t y) : x(x), y(y) {}

    static constexpr IntVec2 create(int32_t x, int32_t y) { return {x, y}; }
    // (vector.x, vector.z), each truncated toward zero; the vertical component is dropped.
    static IntVec2 create(engine::Vector3 vector);

    engine::Vector2 toV2() const { return {float(x), float(y)}; }
    engine::Vector3 toV3xy() const { return {float(x), float(y), 0.0f}; }
    // The cell's world position on a unit grid.
    engine::Vector3 toV3xz() const { return {float(x), 0.0f, float(y)}; }
    engine::Vector3 toV3zy() const { return {0.0f, float(y), float(x)}; }
    engine::Vector2Int toVector2Int() const { return {x, y}; }
    // "[x,y]"
    std::string toString() const;
    // y - 1521134295 * x + 1809320515, wrapping: the value stored data and ordering rely on.
    int32_t hashCode() const;

    // Quarter turn clockwise: up becomes right, right becomes down.
    constexpr IntVec2 getRotatedClockwise() const { return {y, wrapNeg(x)}; }
    // Quarter turn anticlockwise: up becomes left.
    constexpr IntVec2 getLeft() const { return {wrapNeg(y), x}; }
    // Yaw in degrees of a unit direction: left -90, right 90, up 0, down 180; the x tests come first.
    float getRotation() const;

    // The unit direction of a one-cell step; zero for anything else (steps of two cells included).
    static IntVec2 getDirection(IntVec2 delta);
    // A world axis vector: the horizontal part, normalised, snapped to its larger axis (ties and the zero
    // vector go to z; a zero component counts as positive).
    static engine::Vector3 snapForwardToGridDirection(engine::Vector3 forward);
    // The grid direction nearest to a world vector; never zero.
    static IntVec2 getClosestDirectionFromVector3(engine::Vector3 v);

    friend constexpr IntVec2 operator+(IntVec2 a, IntVec2 b) {
        return {wrapAdd(a.x, b.x), wrapAdd(a.y, b.y)};
    }
    friend constexpr IntVec2 operator-(IntVec2 a, IntVec2 b) {
        return {wrapAdd(a.x, wrapNeg(b.x)), wrapAdd(a.y, wrapNeg(b.y))};
    }
    friend constexpr IntVec2 operator-(IntVec2 a) { return {wrapNeg(a.x), wrapNeg(a.y)}; }
    // Each product computed in float and truncated toward zero.
    friend IntVec2 operator*(IntVec2 a, float value);
    friend constexpr bool operator==(IntVec2 a, IntVec2 b) = default;

    static void describe(engine::StructBuilder<IntVec2>& b) {
        b.field("x", &IntVec2::x).field("y", &IntVec2::y);
    }

  private:
    static constexpr int32_t wrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
    static constexpr int32_t wrapNeg(int32_t a) { return int32_t(0u - uint32_t(a)); }
};

inline constexpr IntVec2 IntVec2::zero{0, 0};
inline constexpr IntVec2 IntVec2::left{-1, 0};
inline constexpr IntVec2 IntVec2::right{1, 0};
inline constexpr IntVec2 IntVec2::up{0, 1};
inline constexpr IntVec2 IntVec2::down{0, -1};

template <>
struct std::hash<IntVec2> {
    size_t operator()(IntVec2 v) const noexcept { return size_t(uint32_t(v.hashCode())); }
};
