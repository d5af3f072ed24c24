// Axis-aligned 2D rectangle from (x, y) with width and height (screen and UI space, y up). Contains is
// half-open, [min, max), so rectangles tiling a grid never both claim a shared edge.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect zero() { return {}; }
    static constexpr Rect minMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void setXMin(float v) {
        const float old = xMax();
        x = v;
        width = old - v;
    }
    constexpr void setXMax(float v) { width = v - x; }
    constexpr void setYMin(float v) {
        const float old = yMax();
        y = v;
        height = old - v;
    }
    constexpr void setYMax(float v) { height = v - y; }
    constexpr void setMin(Vector2 v) { setXMin(v.x), setYMin(v.y); }
    constexpr void setMax(Vector2 v) { setXMax(v.x), setYMax(v.y); }
    // These keep the size.
    constexpr void setPosition(Vector2 p) { x = p.x, y = p.y; }
    constexpr void setCenter(Vector2 c) { x = c.x - width * 0.5f, y = c.y - height * 0.5f; }
    // Keeps the position.
    constexpr void setSize(Vector2 s) { width = s.x, height = s.y; }

    constexpr bool contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // Shared edges alone do not overlap.
    constexpr bool overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // (0, 0) is the min corner and (1, 1) the max corner; inputs are clamped to the rectangle.
    constexpr Vector2 normalizedToPoint(Vector2 normalized) const {
        return {mathf::lerp(xMin(), xMax(), normalized.x), mathf::lerp(yMin(), yMax(), normalized.y)};
    }
    constexpr Vector2 pointToNormalized(Vector2 point) const {
        return {mathf::inverseLerp(xMin(), xMax(), point.x), mathf::inverseLerp(yMin(), yMax(), point.y)};
    }
    static constexpr Vector2 normalizedToPoint(const Rect& r, Vector2 normalized) {
        return r.normalizedToPoint(normalized);
    }
    static constexpr Vector2 pointToNormalized(const Rect& r, Vector2 point) {
        return r.pointToNormalized(point);
    }

    // Exact.
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
