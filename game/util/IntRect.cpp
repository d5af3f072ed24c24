/*
 * Computes with exclusive far edges (x + width, y + height), so a size is a plain difference
 * without the + 1 that inclusive bounds need.
 */
#include "game/util/IntRect.h"

#include <algorithm>
#include <bit>

IntRect IntRect::intersect(const IntRect& a, const IntRect& b) {
    const int32_t x1 = std::max(a.x, b.x);
    const int32_t x2 = std::min(a.x + a.width, b.x + b.width);
    const int32_t y1 = std::max(a.y, b.y);
    const int32_t y2 = std::min(a.y + a.height, b.y + b.height);
    // The strict test lets touching edges through: (0, 0, 2, 2) and (2, 0, 2, 2) give (2, 0, 0,
    // 2).
    if (x2 < x1 || y2 < y1) return kEmpty;
    return {x1, y1, x2 - x1, y2 - y1};
}

IntRect IntRect::unionOf(const IntRect& a, const IntRect& b) {
    // An empty rectangle is not skipped: kEmpty joined with (5, 5, 1, 1) gives (0, 0, 6, 6).
    const int32_t x1 = std::min(a.x, b.x);
    const int32_t x2 = std::max(a.x + a.width, b.x + b.width);
    const int32_t y1 = std::min(a.y, b.y);
    const int32_t y2 = std::max(a.y + a.height, b.y + b.height);
    return {x1, y1, x2 - x1, y2 - y1};
}

int32_t IntRect::hashCode() const {
    return int32_t(uint32_t(x) ^ std::rotr(uint32_t(y), 19) ^ std::rotr(uint32_t(width), 6) ^
                   std::rotr(uint32_t(height), 25));
}

std::string IntRect::toString() const {
    return "{X=" + std::to_string(x) + ",Y=" + std::to_string(y) + ",Width=" + std::to_string(width) +
           ",Height=" + std::to_string(height) + "}";
}
