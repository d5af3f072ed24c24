// The SDL2 window that shows the screen's frames where a display exists.
//
// open() gives a window only when DISPLAY or WAYLAND_DISPLAY is set and SDL's video starts; otherwise
// nullptr (with a logged line saying why), and the app runs headless. While open, every drawn screen
// frame (Display::frameRendered) is shown; pump() handles the window's events: the mouse as finger 0
// and the keys (window_input.h), a resize by resizing the screen to the window's shape
// (screen_follows_window.h), and closing the window asks the application to quit.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/window/screen_follows_window.h"
#include "engine/window/window_input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class FrameBuffer;

class Window {
  public:
    struct Options {
        std::string title = "Puzzle Parade";
        int width = 540;  // client size in pixels; the screen keeps its own size and is scaled
        int height = 960;
    };

    // True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
    static bool displayAvailable();
    static std::unique_ptr<Window> open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the pending window events; false once the window has been closed.
    bool pump();
    // Shows a frame now (the window also does this for every drawn screen frame).
    void present(const FrameBuffer& frame);
    bool isOpen() const { return open_; }
    int framesShown() const { return shown_; }

    // One event as the window handles it (public so the mapping can be driven directly).
    void handle(const SDL_Event& event);

  private:
    Window() = default;
    void close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool open_ = false;
    bool videoStarted_ = false;
    int shown_ = 0;
    MouseAsFinger mouse_;
    ScreenFollowsWindow screenSize_;
    ScopedConnection frames_;
};

}  // namespace engine
