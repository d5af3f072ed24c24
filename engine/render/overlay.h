// The hook through which 2D layers (the UI canvases) draw on top of the 3D scene, so that this module
// never depends on the UI module.
//
// A drawer registered here is called:
//  - once per camera drawn (by the frame or by Camera::render()), right after that camera's scene,
//    with pass.camera set: canvases that render through that camera draw here;
//  - once per drawn screen frame, after every camera, with pass.camera null and the screen as target:
//    screen-overlay canvases draw here.
// Drawers draw with the functions of draw2d.h (screen pixels, y up, clipped to pass.viewport). They run
// in ascending order, then in the order added; an exception is logged and the frame goes on.
//
//   int id = Overlay::addDrawer([](const OverlayPass& pass) {
//       if (!pass.camera) draw2d::fillRect(pass.target, {10, 10, 100, 40}, Color::red(), pass.viewport);
//   });
//   ...
//   Overlay::removeDrawer(id);
#pragma once

#include <functional>

#include "engine/render/frame_buffer.h"

namespace engine {

class Camera;

struct OverlayPass {
    FrameBuffer& target;
    const Camera* camera;  // null for the screen overlay pass
    PixelRect viewport;    // the camera's pixel rect, or the whole screen
};

class Overlay {
  public:
    using Drawer = std::function<void(const OverlayPass&)>;
    // Says, before the frame's cameras are drawn, whether the drawer's next screen pass will cover the
    // whole of pass.viewport with opaque pixels, whatever lies under them.
    using CoverQuery = std::function<bool(const OverlayPass&)>;
    static int addDrawer(Drawer drawer, int order = 0);
    static int addDrawer(Drawer drawer, int order, CoverQuery covers);
    // Whether a drawer's screen pass will hide everything under it (the renderer then draws no camera
    // into the screen: what they would draw could not be seen).
    static bool coversScreen(const OverlayPass& pass);
    static void removeDrawer(int id);
    static void removeAllDrawers();
    static bool hasDrawer(int id);
    static size_t drawerCount();
    // Runs every drawer for one pass (the renderer calls this).
    static void draw(const OverlayPass& pass);
};

}  // namespace engine
