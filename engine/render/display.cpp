/*
 * Keeps the screen image, its listeners and the wantFrames flag together in one DisplayState per
 * engine. Each Display call looks that state up again through state(), so it acts on whichever
 * engine is current at that moment.
 */
#include "engine/render/display.h"

#include "engine/input/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
struct DisplayState {
    FrameBuffer screen;
    Event<const FrameBuffer&> frameRendered;
    bool wantFrames = false;
};
// The engine's screen image and its listeners.
struct DisplaySubsystem final : Subsystem {
    explicit DisplaySubsystem(Engine&) {}
    DisplayState state;
};
DisplayState& state() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<DisplaySubsystem>().state;
    // Without a current engine, calls share this one static state instead of failing.
    static DisplayState outside;
    return outside;
}
}  // namespace

FrameBuffer& Display::screen() {
    DisplayState& s = state();
    const int w = Screen::width(), h = Screen::height();
    // Resizing does not blank the old pixels, so a size change also clears to opaque black; at an
    // unchanged size the previous image stays.
    if (s.screen.width() != w || s.screen.height() != h) {
        s.screen.resize(w, h);
        s.screen.clear(Color32{0, 0, 0, 255});
    }
    return s.screen;
}

Event<const FrameBuffer&>& Display::frameRendered() {
    return state().frameRendered;
}

void Display::setWantFrames(bool want) {
    state().wantFrames = want;
    if (want) RenderSystem::ensureInstalled();
}
bool Display::wantFrames() {
    return state().wantFrames;
}
bool Display::framesWanted() {
    return state().wantFrames || !state().frameRendered.empty();
}

void Display::reset() {
    DisplayState& s = state();
    s.frameRendered.clear();
    s.wantFrames = false;
    s.screen = FrameBuffer();
}

}  // namespace engine
