/*
 * Stores an image as two parallel arrays, colour and depth, addressed through the same indexOf.
 * Single-pixel access checks its bounds, and area clears first intersect with the buffer, so
 * callers may pass coordinates that lie outside. blendSpan is the exception: it works on a raw
 * pointer, and its caller must have clipped the run already.
 */
#include "engine/render/frame_buffer.h"

#include <algorithm>
#include <cstring>

namespace engine {

PixelRect PixelRect::intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that miss each other or only touch give zero sizes, never negative ones.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

FrameBuffer::FrameBuffer(int width, int height) {
    resize(width, height);
    clear(Color32{0, 0, 0, 0});
}

// Negative sizes count as 0. Existing pixels are not cleared or moved to the new row layout, so
// after a change of width the caller has to clear or overwrite them.
void FrameBuffer::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    const size_t n = size_t(width_) * size_t(height_);
    color_.resize(n);
    depth_.resize(n);
}

Color32 FrameBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{0, 0, 0, 0};
    return color_[indexOf(x, y)];
}

void FrameBuffer::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    color_[indexOf(x, y)] = c;
}

float FrameBuffer::depthAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 1.0f;
    return depth_[indexOf(x, y)];
}

void FrameBuffer::clear(Color32 colour, float depthValue) {
    clearColor(colour);
    clearDepth(depthValue);
}

void FrameBuffer::clearColor(Color32 colour) {
    std::fill(color_.begin(), color_.end(), colour);
}

void FrameBuffer::clearDepth(float depthValue) {
    std::fill(depth_.begin(), depth_.end(), depthValue);
}

void FrameBuffer::clear(const PixelRect& area, Color32 colour, float depthValue) {
    clearColor(area, colour);
    clearDepth(area, depthValue);
}

void FrameBuffer::clearColor(const PixelRect& area, Color32 colour) {
    const PixelRect r = area.intersect(bounds());
    if (r.empty()) return;
    if (r == bounds()) return clearColor(colour);
    for (int y = r.y; y < r.yMax(); ++y) {
        Color32* row = color_.data() + indexOf(r.x, y);
        std::fill(row, row + r.width, colour);
    }
}

void FrameBuffer::clearColor(const PixelRect& area, Color32 top, Color32 bottom, const PixelRect& span) {
    const PixelRect r = area.intersect(bounds());
    if (r.empty()) return;
    if (top == bottom || span.height <= 0) return clearColor(r, top);
    // y runs up: the span's bottom row takes `bottom`, its top row `top`, in whole steps of 1/255.
    const int64_t rows = span.height;
    // Weighted mean in integers; adding den / 2 rounds to nearest.
    auto mix = [](uint8_t b, uint8_t t, int64_t num, int64_t den) {
        return uint8_t((int64_t(b) * (den - num) + int64_t(t) * num + den / 2) / den);
    };
    for (int y = r.y; y < r.yMax(); ++y) {
        // The weight is taken at the row's centre, doubled to stay whole. A span of 4 rows from 0
        // at the bottom to 200 at the top gives 25, 75, 125 and 175. It depends on span rather
        // than area, so clearing in separate pieces gives the same gradient.
        const int64_t num = std::clamp<int64_t>(2 * int64_t(y - span.y) + 1, 0, 2 * rows), den = 2 * rows;
        const Color32 c{mix(bottom.r, top.r, num, den), mix(bottom.g, top.g, num, den),
                        mix(bottom.b, top.b, num, den), mix(bottom.a, top.a, num, den)};
        Color32* row = color_.data() + indexOf(r.x, y);
        std::fill(row, row + r.width, c);
    }
}

void FrameBuffer::clearDepth(const PixelRect& area, float depthValue) {
    const PixelRect r = area.intersect(bounds());
    if (r.empty()) return;
    if (r == bounds()) return clearDepth(depthValue);
    for (int y = r.y; y < r.yMax(); ++y) {
        float* row = depth_.data() + indexOf(r.x, y);
        std::fill(row, row + r.width, depthValue);
    }
}

void blendSpan(Color32* pixels, int n, Color32 src) {
    if (n <= 0 || src.a == 0) return;
    if (src.a == 255) {
        std::fill(pixels, pixels + n, src);
        return;
    }
    const uint16_t a = src.a, ia = uint16_t(255 - a);
    // The source's share is the same for each pixel, so it is computed once, with 127 added for
    // rounding. Alpha uses 255 in place of a colour, which yields a + d * (255 - a) / 255. The
    // largest sum is 255 * 255 + 127 = 65152, which still fits 16 bits.
    const uint16_t add[4] = {uint16_t(src.r * a + 127), uint16_t(src.g * a + 127), uint16_t(src.b * a + 127),
                             uint16_t(255 * a + 127)};
    // Relies on Color32 being four bytes in the order r, g, b, a, matching add.
    uint8_t* p = reinterpret_cast<uint8_t*>(pixels);
    const size_t bytes = size_t(n) * 4;
    // Four pixels per round, so each round is one 16-byte vector.
    uint16_t pattern[16];
    for (size_t k = 0; k < 16; ++k)
        pattern[k] = add[k & 3];
    auto mix = [ia](uint16_t base, uint8_t d) {
        // Shifts replace the division by 255. Blending 200 at alpha 128 over 100 gives x = 25727 +
        // 12700 = 38427, and (38427 + 1 + 150) >> 8 = 150.
        const uint16_t x = uint16_t(base + uint16_t(d) * ia);
        return uint8_t((x + 1 + (x >> 8)) >> 8);
    };
    size_t i = 0;
    for (; i + 16 <= bytes; i += 16)
        for (size_t k = 0; k < 16; ++k)
            p[i + k] = mix(pattern[k], p[i + k]);
    // The remaining one to three pixels; i is a multiple of 16 here, so i & 3 still selects the
    // right channel.
    for (; i < bytes; ++i)
        p[i] = mix(add[i & 3], p[i]);
}

void FrameBuffer::copyFrom(const FrameBuffer& other) {
    if (other.width_ != width_ || other.height_ != height_) resize(other.width_, other.height_);
    // Empty vectors may hand out null pointers, which memcpy must not be given even for zero
    // bytes.
    if (color_.empty()) return;
    std::memcpy(color_.data(), other.color_.data(), color_.size() * sizeof(Color32));
    std::memcpy(depth_.data(), other.depth_.data(), depth_.size() * sizeof(float));
}

}  // namespace engine
