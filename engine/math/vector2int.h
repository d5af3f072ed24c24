// 2D vector of ints (grid cells, pixel sizes). Exact equality; hashable for unordered containers.
// Conversions from floats go through mathf's saturating rounding, so far-off values clamp instead of
// invoking undefined behaviour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/vector2.h"

namespace engine {

// Arithmetic is plain int, so sums, products and negations must fit in int; only the conversions
// from float saturate.
struct Vector2Int {
    int x = 0, y = 0;

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Exact up to 16777216 (2^24) in size; beyond that float cannot hold every int, and 16777217
    // becomes 16777216.
    constexpr Vector2 toVector2() const { return {float(x), float(y)}; }
    // Rounds down rather than toward zero, so -0.5 falls in cell -1 and not in cell 0 as a cast
    // would have it.
    static Vector2Int floorToInt(Vector2 v) { return {mathf::floorToInt(v.x), mathf::floorToInt(v.y)}; }
    static Vector2Int ceilToInt(Vector2 v) { return {mathf::ceilToInt(v.x), mathf::ceilToInt(v.y)}; }
    // Ties to even, like mathf::roundToInt.
    static Vector2Int roundToInt(Vector2 v) { return {mathf::roundToInt(v.x), mathf::roundToInt(v.y)}; }

    // Fits in int while both components are at most 32767 in size; (32768, 32768) would need 2^31.
    // magnitude squares in double and has no such limit.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return static_cast<float>(std::sqrt(double(x) * x + double(y) * y)); }
    // The difference is taken in int before magnitude widens it, so it must fit in int on each
    // axis.
    static float distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static constexpr Vector2Int min(Vector2Int a, Vector2Int b) {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y)};
    }
    static constexpr Vector2Int max(Vector2Int a, Vector2Int b) {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y)};
    }
    static constexpr Vector2Int scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Both bounds can be returned, so a 10 by 10 grid passes (9, 9) as hi: (12, -3) between (0, 0)
    // and (9, 9) gives (9, 0).
    constexpr Vector2Int clamped(Vector2Int lo, Vector2Int hi) const {
        return {mathf::clamp(x, lo.x, hi.x), mathf::clamp(y, lo.y, hi.y)};
    }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(engine::Vector2Int v) const noexcept {
        // x fills the high half and y the low half. Going through uint32_t stops a negative y from
        // sign-extending over x: y = -1 sets only the low 32 bits. Different vectors thus start
        // from different values, and the mixing steps below are reversible, so they stay different
        // in all 64 bits.
        uint64_t h = (uint64_t(uint32_t(v.x)) << 32) | uint32_t(v.y);
        // SplitMix64 finaliser: neighbouring cells land in unrelated buckets.
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
        return size_t(h ^ (h >> 31));
    }
};
