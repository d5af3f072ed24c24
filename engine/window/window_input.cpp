/*
 * Translates window input into the engine's terms. MouseAsFinger tracks whether the button is held
 * and sends finger 0 through begin, move and end or cancel, converting each position with
 * toScreen(). keyFromSdl() is a stateless lookup that the window applies to key presses and
 * releases alike.
 */
#include "engine/window/window_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"

namespace engine {

void MouseAsFinger::setWindowSize(int width, int height) {
    // At least 1 on each side, because toScreen() divides by both.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// Scales each axis separately and flips y. In a 540 x 960 window over a 1080 x 1920 screen, the
// point (270, 240) becomes (540, 1440).
Vector2 MouseAsFinger::toScreen(float windowX, float windowY) const {
    const float sx = float(Screen::width()) / float(width_), sy = float(Screen::height()) / float(height_);
    return {windowX * sx, (float(height_) - windowY) * sy};
}

void MouseAsFinger::press(float windowX, float windowY) {
    // A second press without a release is ignored, so each beginTouch is matched by at most one
    // end or cancel.
    if (held_) return;
    held_ = true;
    InputInjector::beginTouch(0, toScreen(windowX, windowY));
}

void MouseAsFinger::move(float windowX, float windowY) {
    // Motion without the button held is not a touch and is dropped.
    if (held_) InputInjector::moveTouch(0, toScreen(windowX, windowY));
}

void MouseAsFinger::release(float windowX, float windowY) {
    // After cancel() the button may still come up later; that release must not end a touch that is
    // already gone.
    if (!held_) return;
    held_ = false;
    InputInjector::endTouch(0, toScreen(windowX, windowY));
}

void MouseAsFinger::cancel() {
    if (!held_) return;
    held_ = false;
    InputInjector::cancelTouch(0);
}

KeyCode keyFromSdl(int sdlKey) {
    // The cast relies on KeyCode using the same numbers as SDL for letters and digits, which are
    // their ASCII codes. SDL reports letter keys in lower case, with or without Shift.
    if (sdlKey >= 'a' && sdlKey <= 'z') return KeyCode(sdlKey);
    if (sdlKey >= '0' && sdlKey <= '9') return KeyCode(sdlKey);
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        // The keypad's Enter is deliberately the same key as Return to the game.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RGUI:
            return KeyCode::RightCommand;
        default:
            break;
    }
    // Works by offset, so F1 to F12 must be consecutive in KeyCode as they are in SDL: F5 is F1
    // plus 4.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (sdlKey - SDLK_F1));
    return KeyCode::None;
}

}  // namespace engine
