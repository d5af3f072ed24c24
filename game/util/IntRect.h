// Integer rectangle of grid cells: columns x .. x + width - 1, rows y .. y + height - 1. Right and Top
// are the last column and row (inclusive); the containment tests treat x + width and y + height as
// outside. A small value type, compared by value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/field_codec.h"
#include "game/util/IntVec2.h"

struct IntRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    static const IntRect kEmpty;

    constexpr IntRect() = default;
    constexpr IntRect(int32_t x, int32_t y, int32_t width, int32_t height)
        : x(x), y(y), width(width), height(height) {}

    // From inclusive cell bounds: FromLTRB(2, 3, 2, 3) is the single cell (2, 3).
    static constexpr IntRect fromLTRB(int32_t left, int32_t bottom, int32_t right, int32_t top) {
        return {left, bottom, right - left + 1, top - bottom + 1};
    }

    constexpr IntVec2 size() const { return {width, height}; }
    constexpr void setSize(IntVec2 s) {
        width = s.x;
        height = s.y;
    }
    constexpr IntVec2 origin() const { return {x, y}; }
    constexpr void setOrigin(IntVec2 o) {
        x = o.x;
        y = o.y;
    }
    constexpr int32_t left() const { return x; }
    constexpr int32_t bottom() const { return y; }
    constexpr int32_t right() const { return x + width - 1; }
    constexpr int32_t top() const { return y + height - 1; }
    // Only the all-zero rectangle; a zero-width rectangle elsewhere is not empty.
    constexpr bool isEmpty() const { return x == 0 && y == 0 && width == 0 && height == 0; }

    constexpr bool contains(int32_t px, int32_t py) const {
        return x <= px && px < x + width && y <= py && py < y + height;
    }
    constexpr bool isWithinBounds(int32_t px, int32_t py) const { return contains(px, py); }
    // Wholly inside.
    constexpr bool contains(const IntRect& r) const {
        return x <= r.x && r.x + r.width <= x + width && y <= r.y && r.y + r.height <= y + height;
    }

    // Moves the origin in place.
    constexpr void offset(int32_t dx, int32_t dy) {
        x += dx;
        y += dy;
    }
    // Moves the origin by (-w, -h) and grows each size by twice the amount, in place.
    constexpr void inflate(int32_t w, int32_t h) {
        x -= w;
        y -= h;
        width += 2 * w;
        height += 2 * h;
    }
    static constexpr IntRect inflate(IntRect rect, int32_t w, int32_t h) {
        rect.inflate(w, h);
        return rect;
    }

    // The common part; kEmpty when the two are apart. Touching rectangles give a zero-width or
    // zero-height result, not kEmpty.
    static IntRect intersect(const IntRect& a, const IntRect& b);
    // Replaces this rectangle with its common part with `rect`.
    void intersect(const IntRect& rect) { *this = intersect(rect, *this); }
    bool intersectsWith(const IntRect& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
    // The smallest rectangle holding both (named so because `union` is reserved).
    static IntRect unionOf(const IntRect& a, const IntRect& b);

    friend constexpr bool operator==(const IntRect& a, const IntRect& b) = default;

    // x ^ rotr(y, 19) ^ rotr(width, 6) ^ rotr(height, 25) on the 32-bit patterns.
    int32_t hashCode() const;
    // "{X=x,Y=y,Width=w,Height=h}"
    std::string toString() const;

    static void describe(engine::StructBuilder<IntRect>& b) {
        b.field("x", &IntRect::x)
            .field("y", &IntRect::y)
            .field("width", &IntRect::width)
            .field("height", &IntRect::height);
    }
};

inline constexpr IntRect IntRect::kEmpty{0, 0, 0, 0};

template <>
struct std::hash<IntRect> {
    size_t operator()(const IntRect& r) const noexcept { return size_t(uint32_t(r.hashCode())); }
};
