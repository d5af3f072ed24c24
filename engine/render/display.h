// The screen's frame buffer: what the window shows and frame capture writes. Its size follows
// engine::Screen (engine/input/screen.h), the one source of truth for the screen size, which the app
// sets from its window or command line.
//
// Each frame's Render phase renders every enabled camera without a target texture into it (in camera
// depth order), then runs the screen overlay drawers (the UI, see overlay.h), then fires
// frameRendered. Drawing the pixels is skipped while nothing wants them (no window, no capture, no
// frameRendered listener and wantFrames() not set); culling still runs, so Renderer::isVisible()
// keeps its meaning in headless runs.
#pragma once

#include "engine/render/frame_buffer.h"
#include "engine/scene/event.h"

namespace engine {

class Display {
  public:
    // The screen buffer, resized to Screen::width() x Screen::height() when they changed.
    static FrameBuffer& screen();
    // Fired at the end of every frame whose pixels were drawn, with the finished frame.
    static Event<const FrameBuffer&>& frameRendered();
    // Asks for the pixels of every frame even without a listener (and installs the frame's rendering
    // into the current engine).
    static void setWantFrames(bool want);
    static bool wantFrames();
    // True when this frame's pixels will be drawn (wantFrames() or a frameRendered listener).
    static bool framesWanted();
    // Back to the defaults, listeners dropped (tests).
    static void reset();
};

}  // namespace engine
