/*
 * Turns command-line options into a running output and drives the engine's frames through it.
 * parseArgument() fills the options, the DisplayOutput constructor opens what they ask for, and
 * run() then takes one of two paths: fixed steps without a window, or real-time frames paced by a
 * steady clock. Failing to get a window is not an error; the run simply takes the headless path.
 */
#include "engine/window/display_output.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>
#include <thread>

#include "engine/ad_screen/ad_screen.h"
#include "engine/app/application.h"
#include "engine/audio/audio_output.h"
#include "engine/input/screen.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Accepts the text only if all of it is one number in int range, so an empty string or "12px"
// fails. For "12px" out already holds 12 when false is returned, so callers must go by the result.
bool parseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

const char* DisplayOptions::usage() {
    return "  --headless            never open a window\n"
           "  --capture DIR         write frames as PNG files into DIR\n"
           "  --capture-every N     write only every Nth frame\n"
           "  --screen WxH          screen size in pixels (540x960)\n";
}

// True means the argument was recognised, not that its value was good; the caller has to look at
// error as well. On return k stands on the last word consumed, so the caller's loop steps on from
// there.
bool DisplayOptions::parseArgument(int argc, char** argv, int& k, std::string& error) {
    const std::string_view arg = argv[k];
    auto value = [&]() -> const char* {
        if (k + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return nullptr;
        }
        return argv[++k];
    };
    if (arg == "--headless") {
        headless = true;
        return true;
    }
    if (arg == "--capture") {
        if (const char* v = value()) {
            if (*v)
                captureFolder = v;
            else
                error = "--capture needs a folder";
        }
        return true;
    }
    if (arg == "--capture-every") {
        if (const char* v = value())
            if (!parseInt(v, captureEvery) || captureEvery < 1)
                error = "--capture-every takes a whole number >= 1";
        return true;
    }
    if (arg == "--screen") {
        if (const char* v = value()) {
            const std::string_view s = v;
            const size_t x = s.find('x');
            int w = 0, h = 0;
            // The npos test must come first, since the substr calls rely on a valid x. "540x960x2"
            // fails because "960x2" is not a whole number. The sizes go through locals, so a bad
            // value leaves width and height as they were.
            if (x == std::string_view::npos || !parseInt(s.substr(0, x), w) ||
                !parseInt(s.substr(x + 1), h) || w < 1 || h < 1 || w > 4096 || h > 4096)
                error = "--screen takes WIDTHxHEIGHT up to 4096x4096, for example 540x960";
            else
                width = w, height = h;
        }
        return true;
    }
    return false;
}

DisplayOutput::DisplayOutput(const DisplayOptions& options) {
    // Must precede Window::open(), which reads the screen size to work out its density against the
    // window.
    Screen::setSize(options.width, options.height);
    // The SDK's full-screen ads show over the game in the window and in captured frames alike.
    AdScreen::install();
    if (!options.headless) window_ = Window::open({"Puzzle Parade", options.width, options.height});
    // Sound goes with the window; headless runs keep their sources playing silently.
    if (window_) soundOpened_ = AudioOutput::open();
    if (!options.captureFolder.empty())
        capture_ = std::make_unique<FrameCapture>(options.captureFolder, options.captureEvery);
}

DisplayOutput::~DisplayOutput() {
    // Runs before the members are destroyed, so the window and the capture still exist here.
    AdScreen::uninstall();
    if (soundOpened_) AudioOutput::close();
}

void DisplayOutput::run(Engine& engine, int frames, float dt) {
    if (!window_) {
        // A negative count means no frames here, while in a window it means run until closed.
        engine.runFrames(std::max(0, frames), dt);
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int n = 0; frames < 0 || n < frames; ++n) {
        // Events are pumped before the step so that this frame sees the latest input.
        if (!window_->pump() || engine.quitRequested() || Application::isQuitRequested()) break;
        const auto now = Clock::now();
        // A long stall (a debugger, a dragged window) counts as one tenth of a second.
        const float elapsed = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        engine.step(elapsed);
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        // The deadline counts from the start of the frame, so work time is included: at 60 fps a 5
        // ms step leaves about 11.7 ms of sleep, and a step that overruns gets none.
        const auto next =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
    }
}

}  // namespace engine
