// Off-screen render targets. A camera whose targetTexture is set draws into it instead of the screen;
// Texture2D::readPixels reads from the active one (RenderTexture::active()).
#pragma once

#include <memory>

#include "engine/render/frame_buffer.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace engine {

class RenderTexture : public Texture {
    PP_TYPE(RenderTexture, Texture)
  public:
    RenderTexture() : RenderTexture(256, 256) {}
    // Sizes below one are raised to one. depth is the depth-buffer bit count (0, 16, 24 or 32); the
    // software renderer always keeps a float depth buffer, so it is recorded only.
    RenderTexture(int width, int height, int depth = 24);

    int depth() const { return depth_; }
    // The pixels are allocated on create() or on first use, and freed by release().
    bool create();
    void release();
    bool isCreated() const { return created_; }
    // Changing the size releases the pixels.
    void setSize(int width, int height);

    FrameBuffer& frameBuffer();
    const FrameBuffer& frameBuffer() const;

    // The target that readPixels reads from; none means the screen.
    static RenderTexture* active();
    static void setActive(RenderTexture* target);

  private:
    int depth_ = 24;
    bool created_ = false;
    mutable FrameBuffer buffer_;
};

}  // namespace engine
