// 3D vector of ints (voxel cells, grid coordinates with layers). Exact equality; hashable. Conversions
// from floats saturate like mathf's rounding helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"

namespace engine {

// Arithmetic is plain int and must not overflow; only the conversions from float saturate.
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Throws std::out_of_range outside 0..2.
    constexpr int operator[](int index) const {
        // Returns a copy, so components are written through x, y and z, not by index.
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                // In a constant expression a bad index reaches this throw and fails to compile
                // instead.
                throw std::out_of_range("Vector3Int index");
        }
    }

    // Components beyond 16777216 (2^24) in size may be rounded to the nearest float.
    constexpr Vector3 toVector3() const { return {float(x), float(y), float(z)}; }
    constexpr Vector2Int xy() const { return {x, y}; }
    // Rounds toward negative infinity on each axis, so cells keep the same size across the origin:
    // (-0.5, 0.5, 1.5) is in cell (-1, 0, 1).
    static Vector3Int floorToInt(Vector3 v) {
        return {mathf::floorToInt(v.x), mathf::floorToInt(v.y), mathf::floorToInt(v.z)};
    }
    static Vector3Int ceilToInt(Vector3 v) {
        return {mathf::ceilToInt(v.x), mathf::ceilToInt(v.y), mathf::ceilToInt(v.z)};
    }
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    static Vector3Int roundToInt(Vector3 v) {
        return {mathf::roundToInt(v.x), mathf::roundToInt(v.y), mathf::roundToInt(v.z)};
    }

    // Fits in int while every component is at most 26754 in size; three of 26755 already pass 2^31
    // - 1. Use magnitude for larger vectors, as it squares in double.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const {
        return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
    }
    // a - b is computed in int, so each difference must fit there before it is widened.
    static float distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    static constexpr Vector3Int min(Vector3Int a, Vector3Int b) {
        return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z)};
    }
    static constexpr Vector3Int max(Vector3Int a, Vector3Int b) {
        return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z)};
    }
    static constexpr Vector3Int scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3Int operator*(Vector3Int v, int s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return {v.x * s, v.y * s, v.z * s}; }
    constexpr Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    constexpr Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    constexpr Vector3Int& operator*=(int s) { return *this = *this * s; }
    // Exact, unlike Vector3's tolerant ==. Unordered containers rely on this agreeing with the
    // hash below: equal vectors have equal components and so equal hashes.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(engine::Vector3Int v) const noexcept {
        // The casts to uint32_t keep a negative y from spreading its sign bits over x in the high
        // half.
        uint64_t h = (uint64_t(uint32_t(v.x)) << 32) | uint32_t(v.y);
        // Multiplying spreads z over the 64 bits before it is mixed in. With a bare XOR, (0, 0, 1)
        // and (0, 1, 0) would start out equal. With z = 0 the hash is the same as Vector2Int's for
        // (x, y).
        h ^= uint64_t(uint32_t(v.z)) * 0x9e3779b97f4a7c15ull;
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
        // 96 bits of input go into at most 64, so different vectors can share a hash and == has
        // the last word.
        return size_t(h ^ (h >> 31));
    }
};
