#include "engine/render/frame_buffer.h"

#include <algorithm>
#include <cstring>

namespace engine {

PixelRect PixelRect::intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

FrameBuffer::FrameBuffer(int width, int height) {
    resize(width, height);
    clear(Color32{0, 0, 0, 0});
}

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

void FrameBuffer::clearDepth(const PixelRect& area, float depthValue) {
    const PixelRect r = area.intersect(bounds());
    if (r.empty()) return;
    if (r == bounds()) return clearDepth(depthValue);
    for (int y = r.y; y < r.yMax(); ++y) {
        float* row = depth_.data() + indexOf(r.x, y);
        std::fill(row, row + r.width, depthValue);
    }
}

void FrameBuffer::copyFrom(const FrameBuffer& other) {
    if (other.width_ != width_ || other.height_ != height_) resize(other.width_, other.height_);
    if (color_.empty()) return;
    std::memcpy(color_.data(), other.color_.data(), color_.size() * sizeof(Color32));
    std::memcpy(depth_.data(), other.depth_.data(), depth_.size() * sizeof(float));
}

}  // namespace engine
