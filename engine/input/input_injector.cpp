/*
 * Packs touches, keys, mouse actions and text into InputEvent values and passes them to
 * Input::enqueue, holding no state of its own. Two local builders fill the events, and tap, drag
 * and pressKey are composed from the single-event calls. The order of calls is therefore the order
 * of the queue.
 */
#include "engine/input/input_injector.h"

#include "engine/input/input.h"

namespace engine {
namespace {

// The id means a finger for touches and a button for mouse buttons; kinds that need neither pass
// 0. The key and text fields keep their defaults.
InputEvent event(InputEvent::Kind kind, int id, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.position = position;
    return e;
}

InputEvent keyEvent(InputEvent::Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

}  // namespace

void InputInjector::beginTouch(int fingerId, Vector2 position) {
    Input::enqueue(event(InputEvent::Kind::TouchBegin, fingerId, position));
}
void InputInjector::moveTouch(int fingerId, Vector2 position) {
    Input::enqueue(event(InputEvent::Kind::TouchMove, fingerId, position));
}
void InputInjector::endTouch(int fingerId, Vector2 position) {
    Input::enqueue(event(InputEvent::Kind::TouchEnd, fingerId, position));
}
void InputInjector::cancelTouch(int fingerId) {
    Input::enqueue(event(InputEvent::Kind::TouchCancel, fingerId, {}));
}

void InputInjector::tap(int fingerId, Vector2 position) {
    beginTouch(fingerId, position);
    endTouch(fingerId, position);
}

// With steps = 4 from x = 0 to x = 100, the moves go to 25, 50, 75 and 100, so the end repeats the
// last move's position. With steps of 0 or less the loop is skipped, which also avoids dividing by
// zero.
void InputInjector::drag(int fingerId, Vector2 from, Vector2 to, int steps) {
    beginTouch(fingerId, from);
    // A break before each move keeps consecutive moves from merging into one report.
    for (int i = 1; i <= steps; ++i) {
        nextFrame();
        moveTouch(fingerId, Vector2::lerp(from, to, float(i) / float(steps)));
    }
    endTouch(fingerId, to);
}

void InputInjector::keyDown(KeyCode key) {
    Input::enqueue(keyEvent(InputEvent::Kind::KeyDown, key));
}
void InputInjector::keyUp(KeyCode key) {
    Input::enqueue(keyEvent(InputEvent::Kind::KeyUp, key));
}
void InputInjector::pressKey(KeyCode key) {
    keyDown(key);
    keyUp(key);
}

void InputInjector::mouseDown(int button, Vector2 position) {
    Input::enqueue(event(InputEvent::Kind::MouseDown, button, position));
}
void InputInjector::mouseUp(int button, Vector2 position) {
    Input::enqueue(event(InputEvent::Kind::MouseUp, button, position));
}
void InputInjector::moveMouse(Vector2 position) {
    Input::enqueue(event(InputEvent::Kind::MouseMove, 0, position));
}
void InputInjector::scroll(Vector2 delta) {
    // The delta travels in the event's position field, so a reader must check the kind before
    // treating it as a point.
    Input::enqueue(event(InputEvent::Kind::MouseScroll, 0, delta));
}

void InputInjector::typeText(const std::string& text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = text;
    Input::enqueue(std::move(e));
}
void InputInjector::submitKeyboard() {
    Input::enqueue(event(InputEvent::Kind::KeyboardDone, 0, {}));
}
void InputInjector::cancelKeyboard() {
    Input::enqueue(event(InputEvent::Kind::KeyboardCancel, 0, {}));
}
// The break is itself a queued event, so it separates frames purely by its place in the queue.
void InputInjector::nextFrame() {
    Input::enqueue(event(InputEvent::Kind::FrameBreak, 0, {}));
}

}  // namespace engine
