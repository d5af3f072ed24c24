// The publisher SDK stand-in's full-screen ad as the player meets it: while an interstitial or a
// rewarded video shows (PublisherSdk::displayedFullScreenAd), a placeholder covers every screen frame,
// over the game and its UI, and takes every touch that begins on it, so the game under it hears none.
// Until the ad's length has passed it counts down; then, for an ad the player closes (closedByPlayer),
// a close mark shows in the top-right corner and a touch that ends on it closes the ad. An ad that hides
// by itself just goes. Fingers already down when an ad appears stay the game's.
//
//   AdScreen::install();   // once the engine exists (the display output does it for the app)
#pragma once

#include "engine/math/rect.h"

namespace engine {

class AdScreen {
  public:
    static void install();
    static void uninstall();
    static bool installed();
    // The close mark's square, in screen pixels (y up) of a screen of that size.
    static Rect closeMark(int screenWidth, int screenHeight);
};

}  // namespace engine
