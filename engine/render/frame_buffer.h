// The software renderer's target: 8-bit RGBA colour and a float depth per pixel.
//
// Rows are stored top row first, like image files and windows; renderer and 2D drawing coordinates
// are screen coordinates with y up (0 at the bottom row), and PixelRect converts between the two.
// Depth is the normalised device depth mapped to [0, 1] (0 at the near plane); cleared depth is 1.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// An integer rectangle in screen pixels, y up from the bottom row.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The overlap of two rectangles (empty when they do not meet).
    PixelRect intersect(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class FrameBuffer {
  public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }
    // Sizes below zero count as zero. Contents are undefined after a size change; clear them.
    void resize(int width, int height);

    // Row-major, top row first.
    Color32* pixels() { return color_.data(); }
    const Color32* pixels() const { return color_.data(); }
    float* depth() { return depth_.data(); }
    const float* depth() const { return depth_.data(); }

    // Pixel access by screen coordinates (y up); out-of-range reads give transparent black and
    // out-of-range writes are ignored.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    float depthAt(int x, int y) const;
    // Index into pixels() / depth() of screen pixel (x, y); the caller keeps x and y in range.
    size_t indexOf(int x, int y) const { return size_t(height_ - 1 - y) * size_t(width_) + size_t(x); }

    void clear(Color32 colour, float depthValue = 1.0f);
    void clearColor(Color32 colour);
    void clearDepth(float depthValue = 1.0f);
    // Clears only the rectangle (clipped to the buffer).
    void clear(const PixelRect& area, Color32 colour, float depthValue = 1.0f);
    void clearColor(const PixelRect& area, Color32 colour);
    // The rows of `area` in a vertical gradient that runs over the rows of `span`: `top` at its top row,
    // `bottom` at its bottom row (each row one colour; a row's colour depends on span, never on area).
    void clearColor(const PixelRect& area, Color32 top, Color32 bottom, const PixelRect& span);
    void clearDepth(const PixelRect& area, float depthValue = 1.0f);

    // Copies another buffer of the same size (colour and depth).
    void copyFrom(const FrameBuffer& other);

  private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> color_;
    std::vector<float> depth_;
};

// Source-over blending of a straight-alpha colour onto a pixel (alpha of the result is
// src.a + dst.a * (1 - src.a)). Integer arithmetic, so results are the same on every machine.
inline Color32 blendOver(Color32 dst, Color32 src) {
    const uint32_t a = src.a;
    if (a == 255) return src;
    if (a == 0) return dst;
    const uint32_t ia = 255 - a;
    auto mix = [&](uint32_t s, uint32_t d) { return uint8_t((s * a + d * ia + 127) / 255); };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), uint8_t(a + (dst.a * ia + 127) / 255)};
}

// blendOver of one colour onto n consecutive pixels; the same results, in a loop the compiler can
// vectorise (16-bit lanes, division by 255 as (x + 1 + (x >> 8)) >> 8, exact for x < 65408).
void blendSpan(Color32* pixels, int n, Color32 src);

}  // namespace engine
