/*
 * Pairs a pixel buffer with a created_ flag and keeps one active target per engine. The
 * constructor and setSize() only record dimensions; create(), which both frameBuffer() overloads
 * go through, allocates at the recorded size, so created_ must be cleared whenever that size
 * changes.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/scene/engine_state.h"

namespace engine {

namespace {
// The engine's: a target of one engine is never drawn into by another.
struct ActiveTarget {
    Handle<RenderTexture> target;
};
Handle<RenderTexture>& activeTarget() {
    return engineState<ActiveTarget>().target;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : depth_(depth) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Clears only when it allocates, so repeated calls keep what has been drawn.
bool RenderTexture::create() {
    if (!created_) {
        buffer_.resize(width_, height_);
        buffer_.clear(Color32{0, 0, 0, 0});
        created_ = true;
    }
    return true;
}

void RenderTexture::release() {
    buffer_ = FrameBuffer();
    created_ = false;
}

void RenderTexture::setSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after clamping: setSize(0, 64) on a 1 by 64 target keeps its pixels.
    if (width == width_ && height == height_) return;
    release();
    width_ = width;
    height_ = height;
}

FrameBuffer& RenderTexture::frameBuffer() {
    create();
    return buffer_;
}

const FrameBuffer& RenderTexture::frameBuffer() const {
    return const_cast<RenderTexture*>(this)->frameBuffer();
}

RenderTexture* RenderTexture::active() {
    return activeTarget().get();
}

void RenderTexture::setActive(RenderTexture* target) {
    activeTarget() = Handle<RenderTexture>(target);
}

}  // namespace engine

PP_TYPE_IMPL(engine::RenderTexture)
