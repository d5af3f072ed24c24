// The frame's touches, mouse buttons and keys. Nothing in the game reads input any other way.
//
// All input arrives through InputInjector (tests script it, the window feeds its mouse as finger 0 and
// its keys, the app's player bot drives the game through it). Injected events wait in one queue; the
// Input phase of each frame (see engine.h) takes them in order and builds that frame's state, which
// stays the same for every reader until the next Input phase:
//  - each finger takes at most one event per frame, except that consecutive moves of a finger merge
//    into one Moved report (the delta is their sum); so "begin, move, end" injected at once arrive as
//    Began, Moved and Ended in three frames, in order;
//  - a held finger without an event this frame reports Stationary with a zero delta; a finger that
//    reported Ended or Canceled is gone the frame after;
//  - touches are listed in the order their fingers began;
//  - with multi-touch off, a finger that begins while another is down is ignored until it lifts;
//  - with touch-as-mouse on (the default), the first listed touch also drives mouse button 0 and the
//    mouse position;
//  - keys and mouse buttons take at most one change per frame each: down and up injected together
//    arrive in two frames;
//  - InputInjector::nextFrame() puts a frame break in the queue: everything after it waits for a later
//    frame (so a scripted drag moves once per frame instead of merging its moves).
// The phase handler is added to the current Engine the first time anything here or in InputInjector is
// used while that engine exists; a new Engine starts from a clean state (switches back to defaults).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// One injected event (see InputInjector).
struct InputEvent {
    enum class Kind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        MouseScroll,
        Text,
        KeyboardDone,
        KeyboardCancel,
        FrameBreak  // what follows waits for the next frame
    };
    Kind kind = Kind::TouchBegin;
    int id = 0;  // finger id or mouse button
    KeyCode key = KeyCode::None;
    Vector2 position;
    std::string text;
};

class Input {
  public:
    static int touchCount();
    // The touch at `index` of this frame's list; throws std::out_of_range outside it.
    static const Touch& getTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);  // on by default
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool on);  // on by default

    // Mouse buttons: 0 primary, 1 secondary, 2 middle. Down / up only in the frame of the change.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector3 mousePosition();  // pixels, z = 0
    static Vector2 mouseScrollDelta();
    static bool mousePresent();  // a mouse event was injected (touches driving the mouse do not count)

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();      // any key or mouse button held
    static bool anyKeyDown();  // any key or mouse button went down this frame
    // Text typed this frame.
    static const std::string& inputString();

    // A layer above the whole game (a full-screen ad) takes touches first: while set, each touch event
    // the frame takes is offered to `capture`, and one it returns true for never reaches the touches.
    // Null removes it; reset() does too.
    using Capture = std::function<bool(const InputEvent&)>;
    static void setCapture(Capture capture);

    // Builds the next frame's state from the queue. Called by the Input phase; public for hand-stepped
    // tools that run without an engine.
    static void processFrame();
    // Events still waiting for a later frame.
    static size_t pendingEventCount();
    // Clears the queue and the state and restores the switches; for tests.
    static void reset();

  private:
    friend class InputInjector;
    static void enqueue(InputEvent event);
};

}  // namespace engine
