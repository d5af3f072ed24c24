// Where the app's frames go, chosen on its command line:
//   --headless            never open a window
//   --capture DIR         write frames as PNG files into DIR (frame_000123.png, see frame_capture.h)
//   --capture-every N     only every Nth frame (1: every frame)
//   --screen WxH          the screen size in pixels, each side 1..4096 (540x960 unless given)
// Without --headless a window opens when a display exists, and with it the sound output (audio_output.h)
// while there is a sound device. Both paths draw with the same renderer, and both show the SDK's
// full-screen ads over the game (ad_screen.h).
//
//   DisplayOptions options;                      // in the app's argument loop:
//   if (options.parseArgument(argc, argv, k, error)) continue;
//   ...
//   engine::Engine engine;
//   DisplayOutput output(options);
//   output.run(engine, frames, 1.f / 60.f);      // real time in a window, fixed steps headless
#pragma once

#include <memory>
#include <string>

#include "engine/render/frame_capture.h"
#include "engine/window/window.h"

namespace engine {

class Engine;

struct DisplayOptions {
    bool headless = false;
    std::string captureFolder;
    int captureEvery = 1;
    int width = 540, height = 960;

    // When argv[k] is one of the options above: reads it (and its value, advancing k) and returns true;
    // a bad or missing value leaves a message in `error`. Returns false for other arguments.
    bool parseArgument(int argc, char** argv, int& k, std::string& error);
    // The usage lines of these options.
    static const char* usage();
};

class DisplayOutput {
  public:
    // Sets the screen size, opens the window unless headless (and no display means headless) and starts
    // the capture when a folder was given. Create it after the Engine.
    explicit DisplayOutput(const DisplayOptions& options);
    ~DisplayOutput();
    DisplayOutput(const DisplayOutput&) = delete;
    DisplayOutput& operator=(const DisplayOutput&) = delete;

    bool hasWindow() const { return window_ != nullptr; }
    // The sound output was opened with the window.
    bool hasSound() const { return soundOpened_; }
    Window* window() const { return window_.get(); }
    FrameCapture* capture() const { return capture_.get(); }

    // Headless: `frames` steps of dt. Windowed: frames in real time (paced to Time::targetFrameRate(),
    // 60 when unset) until the window closes, the app quits, or `frames` have run when frames >= 0.
    void run(Engine& engine, int frames, float dt);

  private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameCapture> capture_;
    bool soundOpened_ = false;
};

}  // namespace engine
