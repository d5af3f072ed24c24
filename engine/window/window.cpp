/*
 * Owns the SDL window, renderer and streaming texture, and connects them to the engine at both
 * ends. Rendered frames arrive through the frameRendered connection and are drawn by present();
 * SDL events are drained by pump() and passed by handle() to the mouse, the key mapping or the
 * screen size. open_ gates both directions: once close() clears it, frames are ignored and pump()
 * returns false.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/log/log.h"
#include "engine/render/display.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
}
}  // namespace

bool Window::displayAvailable() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
}

// Each stage records what it has opened in the new object, so an early return lets the destructor
// undo exactly that much.
std::unique_ptr<Window> Window::open(const Options& options) {
    if (!displayAvailable()) {
        Log::info("No display: running headless");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::info(std::string("No window (SDL video did not start: ") + SDL_GetError() +
                  "): running headless");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<Window> w(new Window());
    w->videoStarted_ = true;
    w->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), SDL_WINDOW_RESIZABLE);
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    // One test covers both failures, as the renderer stays null when the window could not be
    // created.
    if (!w->renderer_) {
        Log::info(std::string("No window (") + SDL_GetError() + "): running headless");
        return nullptr;  // the destructor closes what was opened
    }
    w->open_ = true;
    int cw = 0, ch = 0;
    // The size is read back because the window system may not grant the one requested.
    SDL_GetWindowSize(w->window_, &cw, &ch);
    w->mouse_.setWindowSize(cw, ch);
    w->screenSize_.start(cw, ch);
    // The callback keeps a bare pointer. It stays valid because a Window cannot be copied or moved
    // and its destructor drops the connection.
    Window* raw = w.get();
    w->frames_ = Display::frameRendered().connect([raw](const FrameBuffer& f) { raw->present(f); });
    RenderSystem::ensureInstalled();
    return w;
}

Window::~Window() {
    // Disconnected first so that no frame can reach present() during teardown. After that the
    // order is the reverse of creation: texture, renderer, window, then the video subsystem.
    frames_.disconnect();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present(const FrameBuffer& frame) {
    if (!open_ || frame.width() <= 0 || frame.height() <= 0) return;
    // The texture is kept from frame to frame and rebuilt only when the frame size changes or an
    // earlier creation failed.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // RGBA32 is the byte order R, G, B, A in memory, as the frame buffer stores it.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width(), frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        if (!texture_) return;
        // The screen's alpha means nothing on a monitor: copy, never blend onto the window's black.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // The last argument is the row length in bytes, at four bytes a pixel: 2160 for a frame 540
    // wide.
    SDL_UpdateTexture(texture_, nullptr, frame.pixels(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    // Null rectangles stretch the whole frame over the whole window, whatever the two sizes are.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    ++shown_;
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            close();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The mouse mapping and the screen must both learn the new size, or clicks would
                // land in the wrong place.
                mouse_.setWindowSize(e.window.data1, e.window.data2);
                screenSize_.resized(e.window.data1, e.window.data2);
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mouse_.cancel();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) close();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) mouse_.press(float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) mouse_.release(float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            mouse_.move(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            InputInjector::scroll({float(e.wheel.x), float(e.wheel.y)});
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key down gives one keyDown.
            if (!e.key.repeat)
                if (KeyCode k = keyFromSdl(e.key.keysym.sym); k != KeyCode::None) InputInjector::keyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = keyFromSdl(e.key.keysym.sym); k != KeyCode::None) InputInjector::keyUp(k);
            break;
        case SDL_TEXTINPUT:
            InputInjector::typeText(e.text.text);
            break;
        default:
            break;
    }
}

void Window::close() {
    // Closing the only window sends both a window close and a quit event: quit once.
    if (!open_) return;
    // Ends a held touch as cancelled before the quit request, so it is not left down.
    mouse_.cancel();
    open_ = false;
    Application::quit();
}

bool Window::pump() {
    if (!open_) return false;
    SDL_Event e;
    // Drains the whole queue even if an event closes the window on the way; close() ignores a
    // second request.
    while (SDL_PollEvent(&e))
        handle(e);
    return open_;
}

}  // namespace engine
