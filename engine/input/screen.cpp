/*
 * Keeps the display's metrics in one function-local static that the Screen methods share. Safe
 * area and orientation are optional overrides: while one is empty, its getter works the value out
 * from the current size on each call, so a resize needs no extra update.
 */
#include "engine/input/screen.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    float dpi = 420;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
void Screen::setSize(int width, int height) {
    state().width = width < 1 ? 1 : width;
    state().height = height < 1 ? 1 : height;
}

Rect Screen::safeArea() {
    if (state().safeArea) return *state().safeArea;
    return Rect{0, 0, float(state().width), float(state().height)};
}
// The area is stored as given, neither clipped to the screen nor adjusted by a later setSize.
void Screen::setSafeArea(const Rect& area) {
    state().safeArea = area;
}
void Screen::clearSafeArea() {
    state().safeArea.reset();
}

ScreenOrientation Screen::orientation() {
    if (state().orientation) return *state().orientation;
    return state().height >= state().width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}
// Unlike the safe area, this has no matching clear call: once set, the orientation ignores the
// size until reset().
void Screen::setOrientation(ScreenOrientation orientation) {
    state().orientation = orientation;
}

float Screen::dpi() {
    return state().dpi;
}
void Screen::setDpi(float dpi) {
    state().dpi = dpi;
}

// Assigning a fresh ScreenState restores the member defaults and empties both overrides.
void Screen::reset() {
    state() = ScreenState();
}

const char* screenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    return "Unknown";
}

}  // namespace engine
