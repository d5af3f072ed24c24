// Keeps the screen the shape of the window: when the window's client area is resized (a player drags it
// wider than tall), the screen takes the new size at the density it had against the window when it opened,
// so a 1080 x 1920 screen shown in a 540 x 960 window becomes 1920 x 1080 in a 960 x 540 one. Canvases,
// cameras and the safe area follow the screen from the next frame. Each side stays within 1..4096.
#pragma once

namespace engine {

class ScreenFollowsWindow {
  public:
    static constexpr int kMaxSide = 4096;

    // The window's client size when it opened; the screen's size then sets the density.
    void start(int windowWidth, int windowHeight);
    // The client area now has this size: the screen follows.
    void resized(int windowWidth, int windowHeight) const;

  private:
    float pixelsPerWindowPixel_ = 1;
};

}  // namespace engine
