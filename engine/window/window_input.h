// How the window's mouse and keyboard become game input: the left mouse button is finger 0 (press
// begins the touch, motion while held moves it, release ends it), the wheel scrolls, keys map to
// KeyCode, and typed text goes to the on-screen keyboard. Window pixels (y down, window size) are
// mapped onto screen pixels (y up, Screen::width() x Screen::height()). Everything goes through
// InputInjector, like scripted input.
#pragma once

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

class MouseAsFinger {
  public:
    // The window's client size in pixels.
    void setWindowSize(int width, int height);
    Vector2 toScreen(float windowX, float windowY) const;

    void press(float windowX, float windowY);
    void move(float windowX, float windowY);
    void release(float windowX, float windowY);
    // The window lost the mouse (focus lost, window closed): a held finger is cancelled.
    void cancel();
    bool held() const { return held_; }

  private:
    int width_ = 1, height_ = 1;
    bool held_ = false;
};

// KeyCode of an SDL key code (SDL_Keycode); KeyCode::None for keys the game does not read.
KeyCode keyFromSdl(int sdlKey);

}  // namespace engine
