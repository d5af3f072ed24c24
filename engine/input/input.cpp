/*
 * Turns queued input events into one steady picture of touches, keys and mouse per frame.
 * enqueue() only appends; processFrame() takes what fits into the frame, puts the rest back in
 * order and rebuilds the state that the getters read. Everything goes through state(), which picks
 * the current engine's data or a shared fallback outside an engine. A second change to the same
 * finger, key or button waits, so a press and release injected together still show in two frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/input/touch_screen_keyboard.h"
#include "engine/scene/engine.h"
#include "engine/scene/phase_order.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int MouseButtons = 3;

struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;
    // Unscaled time of the last event taken for this finger, not counting merged moves; deltaTime
    // is measured from it.
    float lastChange = 0;
    float deltaTime = 0;
    bool ignored = false;  // began while another finger was down with multi-touch off
    // Per-frame bookkeeping.
    bool touched = false;
    // Means something only while touched is set: it decides whether another move may merge into
    // this frame's report.
    InputEvent::Kind lastKind = InputEvent::Kind::TouchBegin;
};

struct InputState {
    std::deque<InputEvent> queue;
    // The events a frame leaves for the next ones are gathered here, then swapped with the queue, so a
    // frame reuses both lists instead of allocating a new one.
    std::deque<InputEvent> deferred;
    std::vector<Finger> fingers;  // in begin order
    std::vector<Touch> touches;
    std::set<KeyCode> held, down, up;
    bool mouseHeld[MouseButtons] = {};
    bool mouseDown[MouseButtons] = {};
    bool mouseUp[MouseButtons] = {};
    bool mousePresent = false;
    Vector2 mousePosition;
    Vector2 scrollDelta;
    std::string inputString;
    bool multiTouch = true;
    bool simulateMouse = true;
    int simulatingFinger = -1;  // finger that holds mouse button 0 in touch-as-mouse mode, -1 when none
    Input::Capture capture;
};

// Outside any engine the frame state reads empty, and events injected then wait here for the next
// engine.
InputState& outsideState() {
    static InputState s;
    return s;
}

// The engine's input: a new engine is a new run, starting clean with default switches.
struct InputSystem final : Subsystem {
    InputState state;
    explicit InputSystem(Engine& engine) {
        // Takes over the events injected before the engine existed. The swap leaves an empty queue
        // outside, so a later engine does not receive them again; switches and capture set outside
        // are not carried over.
        state.queue.swap(outsideState().queue);
        phaseHandler(
            engine, FramePhase::Input, [] { Input::processFrame(); }, phase_order::kInputFrame);
    }
};

InputState& state() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<InputSystem>().state;
    return outsideState();
}

// Leaves the queue, the capture and the two switches alone; reset() handles those itself.
void clearFrameState(InputState& s) {
    s.fingers.clear();
    s.touches.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    for (int b = 0; b < MouseButtons; ++b)
        s.mouseHeld[b] = s.mouseDown[b] = s.mouseUp[b] = false;
    s.mousePresent = false;
    s.mousePosition = {};
    s.scrollDelta = {};
    s.inputString.clear();
    s.simulatingFinger = -1;
}

// Finds ignored fingers too. The pointer goes into the vector, so adding or erasing a finger makes
// it invalid.
Finger* findFinger(InputState& s, int id) {
    for (auto& f : s.fingers)
        if (f.id == id) return &f;
    return nullptr;
}

// An ended or canceled finger stays listed for the frame that reports it and is erased at the
// start of the next.
bool isLive(const Finger& f) {
    return f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled;
}

bool validButton(int b) {
    return b >= 0 && b < MouseButtons;
}

}  // namespace

void Input::enqueue(InputEvent event) {
    state().queue.push_back(std::move(event));
}

// Works in three steps: clears what lasted only one frame, walks the queue taking or deferring
// each event, then derives the touch list and the simulated mouse from the fingers. Held keys and
// buttons carry over.
void Input::processFrame() {
    InputState& s = state();
    const float now = Time::unscaledTime();

    // What the previous frame reported as finished is gone now.
    s.fingers.erase(
        std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return !isLive(f); }),
        s.fingers.end());
    s.down.clear();
    s.up.clear();
    for (int b = 0; b < MouseButtons; ++b)
        s.mouseDown[b] = s.mouseUp[b] = false;
    s.scrollDelta = {};
    s.inputString.clear();
    for (auto& f : s.fingers) {
        f.touched = false;
        // Moves add to the delta, so it has to start each frame at zero.
        f.delta = {};
    }

    std::deque<InputEvent>& deferred = s.deferred;
    deferred.clear();
    // The touched sets hold what already changed this frame, the blocked sets what has an event
    // deferred. Once one event of a finger, key or button waits, its later ones must wait too, or
    // they would overtake it: down, up, down of one key takes three frames.
    std::set<int> blockedFingers, blockedButtons, touchedButtons;
    std::set<KeyCode> blockedKeys, touchedKeys;
    bool keyboardBlocked = false;
    bool broken = false;
    size_t taken = 0;

    for (auto& e : s.queue) {
        using K = InputEvent::Kind;
        // The break itself is used up, and all that follows it is kept in order, further breaks
        // included. From A, break, B, break, C this frame takes A and leaves B, break, C.
        if (broken) {
            deferred.push_back(std::move(e));
            continue;
        }
        const size_t deferredBefore = deferred.size();
        switch (e.kind) {
            case K::FrameBreak:
                // A break with nothing taken before it in this frame has nothing to separate.
                broken = taken > 0;
                break;
            case K::TouchBegin:
            case K::TouchMove:
            case K::TouchEnd:
            case K::TouchCancel: {
                // A captured event counts as taken but changes no finger. Events of a blocked
                // finger are not offered now, since this frame does not take them.
                if (!blockedFingers.count(e.id) && s.capture && s.capture(e)) break;
                if (blockedFingers.count(e.id)) {
                    deferred.push_back(std::move(e));
                    break;
                }
                Finger* f = findFinger(s, e.id);
                // Only a move directly after a move merges. Begin, move, move, end gives Began,
                // one Moved with both moves, then Ended, in three frames.
                const bool mergeableMove =
                    f && f->touched && e.kind == K::TouchMove && f->lastKind == K::TouchMove;
                if (f && f->touched && !mergeableMove) {
                    blockedFingers.insert(e.id);
                    deferred.push_back(std::move(e));
                    break;
                }
                if (e.kind == K::TouchBegin) {
                    // A new begin is judged afresh: the finger is ignored again only if another
                    // one is still down.
                    if (f && f->ignored) f->ignored = false;
                    if (!s.multiTouch) {
                        const bool otherDown = std::any_of(
                            s.fingers.begin(), s.fingers.end(),
                            [&](const Finger& o) { return o.id != e.id && !o.ignored && isLive(o); });
                        if (otherDown) {
                            if (!f) {
                                s.fingers.push_back(Finger{});
                                f = &s.fingers.back();
                                f->id = e.id;
                            }
                            // Began keeps the finger live, so the next frame's cleanup does not
                            // erase it before it lifts. It is not marked touched, so its further
                            // events are used up without waiting a frame each.
                            f->ignored = true;
                            f->phase = TouchPhase::Began;
                            break;
                        }
                    }
                    if (!f) {
                        s.fingers.push_back(Finger{});
                        f = &s.fingers.back();
                        f->id = e.id;
                    }
                    // A finger that was already listed restarts in place and keeps its position in
                    // the order.
                    f->position = e.position;
                    f->delta = {};
                    f->phase = TouchPhase::Began;
                    f->deltaTime = 0;
                    f->lastChange = now;
                } else {
                    if (!f || !isLive(*f)) break;  // nothing down under that finger: dropped
                    if (f->ignored) {
                        // An ignored finger reports no end, so lifting or canceling removes it at
                        // once. The erase makes f invalid, so nothing below may use it.
                        if (e.kind != K::TouchMove)
                            s.fingers.erase(s.fingers.begin() + (f - s.fingers.data()));
                        break;
                    }
                    // A cancel keeps the last known position; the event's own position is not
                    // read.
                    if (e.kind == K::TouchCancel) {
                        f->phase = TouchPhase::Canceled;
                    } else {
                        // Moves from 10 to 14 and then to 20 add 4 and 6, giving a delta of 10 for
                        // the frame.
                        f->delta += e.position - f->position;
                        f->position = e.position;
                        f->phase = e.kind == K::TouchMove ? TouchPhase::Moved : TouchPhase::Ended;
                    }
                    // A merged move happens at the same time as the first, so measuring again
                    // would overwrite deltaTime with 0.
                    if (!mergeableMove) {
                        f->deltaTime = now - f->lastChange;
                        f->lastChange = now;
                    }
                }
                f->touched = true;
                f->lastKind = e.kind;
                break;
            }
            case K::KeyDown:
            case K::KeyUp: {
                if (blockedKeys.count(e.key) || touchedKeys.count(e.key)) {
                    blockedKeys.insert(e.key);
                    deferred.push_back(std::move(e));
                    break;
                }
                touchedKeys.insert(e.key);
                if (e.kind == K::KeyDown) {
                    // A repeated down for a held key adds nothing to the down set, and an up for a
                    // key that is not held reports nothing. Either still uses up the key's one
                    // change for this frame.
                    if (s.held.insert(e.key).second) s.down.insert(e.key);
                } else if (s.held.erase(e.key)) {
                    s.up.insert(e.key);
                }
                break;
            }
            case K::MouseDown:
            case K::MouseUp: {
                // The id indexes the button arrays below, so an event for any other button is
                // dropped here.
                if (!validButton(e.id)) break;
                if (blockedButtons.count(e.id) || touchedButtons.count(e.id)) {
                    blockedButtons.insert(e.id);
                    deferred.push_back(std::move(e));
                    break;
                }
                touchedButtons.insert(e.id);
                s.mousePresent = true;
                s.mousePosition = e.position;
                if (e.kind == K::MouseDown) {
                    // The down and up flags are set only on a real change, as for keys.
                    if (!s.mouseHeld[e.id]) s.mouseDown[e.id] = true;
                    s.mouseHeld[e.id] = true;
                } else {
                    if (s.mouseHeld[e.id]) s.mouseUp[e.id] = true;
                    s.mouseHeld[e.id] = false;
                }
                break;
            }
            // Moves are not limited to one per frame: the last position taken stands.
            case K::MouseMove:
                s.mousePresent = true;
                s.mousePosition = e.position;
                break;
            case K::MouseScroll:
                s.scrollDelta += e.position;
                break;
            case K::Text:
                s.inputString += e.text;
                if (auto k = TouchScreenKeyboard::current()) k->applyTypedText(e.text);
                break;
            case K::KeyboardDone:
            case K::KeyboardCancel: {
                // Text typed before the submit in this frame counts; anything after waits.
                if (keyboardBlocked) {
                    deferred.push_back(std::move(e));
                    break;
                }
                keyboardBlocked = true;
                if (auto k = TouchScreenKeyboard::current())
                    k->finish(e.kind == K::KeyboardDone ? TouchScreenKeyboard::Status::Done
                                                        : TouchScreenKeyboard::Status::Canceled);
                break;
            }
        }
        // An unchanged deferred list means the event was used up, even if it was dropped or
        // captured. A break looks at this count, so two breaks in a row separate by one frame
        // only: the second comes first in the next frame and is skipped.
        if (e.kind != K::FrameBreak && deferred.size() == deferredBefore) ++taken;
    }
    // The waiting events become the queue; the old queue, partly moved from, is emptied for reuse.
    s.queue.swap(deferred);
    deferred.clear();

    s.touches.clear();
    for (auto& f : s.fingers) {
        if (f.ignored) continue;
        // A finger that ended or was canceled this frame is marked touched, so its final phase is
        // not overwritten. A stationary finger keeps its last deltaTime.
        if (!f.touched) {
            f.phase = TouchPhase::Stationary;
            f.delta = {};
        }
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.delta;
        t.deltaTime = f.deltaTime;
        t.phase = f.phase;
        s.touches.push_back(t);
    }

    // Runs after the queue, so a driving touch overrides the mouse position that mouse events set
    // in the same frame.
    if (s.simulateMouse) {
        const Touch* primary = nullptr;
        // With no driving finger, only a touch that began this frame can take the mouse; after
        // that only that finger is followed. When it lifts, another finger already down does not
        // take over.
        for (auto& t : s.touches)
            if (s.simulatingFinger < 0 ? t.phase == TouchPhase::Began : t.fingerId == s.simulatingFinger) {
                primary = &t;
                break;
            }
        if (primary) {
            s.mousePosition = primary->position;
            if (s.simulatingFinger < 0) {
                s.simulatingFinger = primary->fingerId;
                if (!s.mouseHeld[0]) s.mouseDown[0] = true;
                s.mouseHeld[0] = true;
            }
            // A finger takes one event per frame unless moves merge, so the button's down and up
            // from one touch fall in different frames.
            if (primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled) {
                s.simulatingFinger = -1;
                if (s.mouseHeld[0]) s.mouseUp[0] = true;
                s.mouseHeld[0] = false;
            }
        }
    }
}

int Input::touchCount() {
    return int(state().touches.size());
}

// The reference points into the frame's list, which the next processFrame() rebuilds; copy the
// touch to keep it longer.
const Touch& Input::getTouch(int index) {
    const auto& t = state().touches;
    if (index < 0 || size_t(index) >= t.size())
        throw std::out_of_range("Input::getTouch: no touch at that index");
    return t[size_t(index)];
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

bool Input::multiTouchEnabled() {
    return state().multiTouch;
}
// Read only when a touch begins, so turning it off leaves fingers that are already down reporting.
void Input::setMultiTouchEnabled(bool on) {
    state().multiTouch = on;
}
bool Input::simulateMouseWithTouches() {
    return state().simulateMouse;
}
void Input::setSimulateMouseWithTouches(bool on) {
    state().simulateMouse = on;
}

// The range check comes first because the button indexes an array; an unknown button reads as not
// pressed.
bool Input::getMouseButton(int button) {
    return validButton(button) && state().mouseHeld[button];
}
bool Input::getMouseButtonDown(int button) {
    return validButton(button) && state().mouseDown[button];
}
bool Input::getMouseButtonUp(int button) {
    return validButton(button) && state().mouseUp[button];
}
Vector3 Input::mousePosition() {
    return Vector3(state().mousePosition);
}
Vector2 Input::mouseScrollDelta() {
    return state().scrollDelta;
}
bool Input::mousePresent() {
    return state().mousePresent;
}

bool Input::getKey(KeyCode key) {
    return state().held.count(key) > 0;
}
bool Input::getKeyDown(KeyCode key) {
    return state().down.count(key) > 0;
}
bool Input::getKeyUp(KeyCode key) {
    return state().up.count(key) > 0;
}
// The three buttons are written out here and in anyKeyDown(), so a change to MouseButtons must be
// matched in both.
bool Input::anyKey() {
    const InputState& s = state();
    return !s.held.empty() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    const InputState& s = state();
    return !s.down.empty() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}
const std::string& Input::inputString() {
    return state().inputString;
}

// Waiting frame breaks are counted as well.
size_t Input::pendingEventCount() {
    return state().queue.size();
}

void Input::setCapture(Capture capture) {
    state().capture = std::move(capture);
}

// Acts on the state that is current: with an engine running, events waiting outside it are
// untouched. An on-screen keyboard that is current is closed too.
void Input::reset() {
    InputState& s = state();
    s.queue.clear();
    s.capture = nullptr;
    clearFrameState(s);
    s.multiTouch = true;
    s.simulateMouse = true;
    if (auto k = TouchScreenKeyboard::current()) k->close();
}

}  // namespace engine
