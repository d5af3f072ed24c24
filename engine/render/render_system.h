// The frame's rendering: each Engine has its own, made on first use by cameras, particle systems, trails
// and frame listeners. In the Render phase (orders in engine/scene/phase_order.h) it
//   1. steps particle systems and trail renderers,
//   2. culls every renderer against every enabled camera (Renderer::isVisible), draws the cameras in
//      depth order into their targets, and, when screen frames are wanted (display.h), runs the
//      screen overlay drawers and fires Display::frameRendered. When a screen overlay drawer says its
//      pass will cover the whole screen opaquely (Overlay::coversScreen), the screen's cameras are culled
//      but not drawn, and the frame's pixels are the same.
// Cameras with a target texture are always drawn; cameras of the screen only while frames are wanted.
#pragma once

#include <cstdint>

namespace engine {

class Camera;
class FrameBuffer;

struct RenderStats {
    int64_t camerasDrawn = 0;
    int64_t batchesDrawn = 0;
    int64_t trianglesSubmitted = 0;
    int64_t pixelsWritten = 0;
};

class RenderSystem {
  public:
    // Makes the current engine's render subsystem, with its phase handlers, if not made yet (nothing when
    // no engine exists).
    static void ensureInstalled();
    // What the Render phase runs; callable by hand (tests, tools).
    static void renderFrame();
    // Draws one camera into its target now.
    static void renderCamera(Camera& camera);
    // Draws one camera into a given buffer, as if it were the camera's target.
    static void renderCamera(Camera& camera, FrameBuffer& target);
    static Camera* currentCamera();
    // Totals of the latest frame (or of the cameras drawn since it).
    static const RenderStats& stats();
    // Threads rasterising each camera's meshes, in bands of rows (1, the default, draws on the frame's
    // thread alone; the pixels are the same either way).
    static void setRasterThreads(int threads);
    static int rasterThreads();
    // The count the app draws with unless told otherwise: the machine's hardware threads, at most
    // kMaxDefaultRasterThreads (beyond that the bands are too thin to gain).
    static constexpr int kMaxDefaultRasterThreads = 8;
    static int defaultRasterThreads();
};

}  // namespace engine
