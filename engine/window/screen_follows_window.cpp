#include "engine/window/screen_follows_window.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"

namespace engine {

void ScreenFollowsWindow::start(int windowWidth, int windowHeight) {
    // The larger side measures the density best; a degenerate window keeps one screen pixel per pixel.
    const int windowSide = std::max(windowWidth, windowHeight);
    const int screenSide = std::max(Screen::width(), Screen::height());
    pixelsPerWindowPixel_ = windowSide > 0 ? float(screenSide) / float(windowSide) : 1.0f;
}

void ScreenFollowsWindow::resized(int windowWidth, int windowHeight) const {
    auto side = [this](int window) {
        const long scaled = std::lround(double(std::max(1, window)) * pixelsPerWindowPixel_);
        return int(std::clamp<long>(scaled, 1, kMaxSide));
    };
    Screen::setSize(side(windowWidth), side(windowHeight));
}

}  // namespace engine
