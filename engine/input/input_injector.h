// The one way input enters the game: tests script touches and keys frame by frame, the window feeds its
// mouse as finger 0, its keys and its typed text, and the player bot drives the game through the same
// calls. Events are queued and take effect in the next frames' Input phases (see input.h for the rules).
//
//   InputInjector::beginTouch(0, {100, 200});   // frame 1: Began
//   InputInjector::moveTouch(0, {130, 200});    // frame 2: Moved, delta (30, 0)
//   InputInjector::endTouch(0, {130, 200});     // frame 3: Ended
//   engine.runFrames(3);
#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

class InputInjector {
  public:
    static void beginTouch(int fingerId, Vector2 position);
    static void moveTouch(int fingerId, Vector2 position);
    static void endTouch(int fingerId, Vector2 position);
    static void cancelTouch(int fingerId);
    // Begin and end at one position: Began in one frame, Ended in the next.
    static void tap(int fingerId, Vector2 position);
    // Begin at `from`, `steps` moves along the line to `to` (one per frame), then end there.
    static void drag(int fingerId, Vector2 from, Vector2 to, int steps);

    static void keyDown(KeyCode key);
    static void keyUp(KeyCode key);
    // Down in one frame, up in the next.
    static void pressKey(KeyCode key);

    static void mouseDown(int button, Vector2 position);
    static void mouseUp(int button, Vector2 position);
    static void moveMouse(Vector2 position);
    static void scroll(Vector2 delta);

    // Typed text: goes to inputString and into the open on-screen keyboard. A "\b" removes the last
    // character of the keyboard's text.
    static void typeText(const std::string& text);
    // Finishes or cancels the open on-screen keyboard.
    static void submitKeyboard();
    static void cancelKeyboard();

    // Everything injected after this waits for a later frame than everything before it.
    static void nextFrame();
};

}  // namespace engine
