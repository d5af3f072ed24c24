// The display: size in pixels, the safe area (the part not covered by notches and rounded corners),
// orientation and density. Set by the app from its window or command line and by tests; headless runs
// default to a 1080 x 1920 portrait phone screen.
//
// Until a safe area is set it is the whole screen and follows size changes; until an orientation is set
// it follows the size (Portrait when height >= width, else LandscapeLeft).
#pragma once

#include "engine/math/rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
  public:
    static int width();
    static int height();
    // Sizes below one pixel are raised to one.
    static void setSize(int width, int height);

    static Rect safeArea();
    static void setSafeArea(const Rect& area);
    static void clearSafeArea();  // the whole screen again

    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);

    static float dpi();
    static void setDpi(float dpi);

    static void reset();
};

const char* screenOrientationName(ScreenOrientation orientation);

}  // namespace engine
