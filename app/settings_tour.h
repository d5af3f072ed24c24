// A --bot scenario of the --levels run, played by touch once the first level has ended, on the next level
// before the bot plays it (the road's first level is a chain whose cut scene holds the screen):
// "settings" opens the settings dialog from the HUD's settings button, switches each option off and on
// again and closes the dialog; "debug-entry" taps the sound switch four times, types the debug access
// code into the keyboard that opens, sees the production and developer consoles come up, closes the
// production console and the dialog. Each prints a line for what it saw, or one saying where it failed.
#pragma once

#include <cstdio>
#include <string>

class SettingsTour {
  public:
    // True when `name` is a scenario this tour plays.
    static bool knows(const std::string& name);

    SettingsTour(std::string scenario, std::FILE* out);

    // One frame of the tour; false once it has ended (passed or failed), when the level plays on.
    bool step();
    bool failed() const { return failed_; }

  private:
    // Frames between two taps, so each is handled before the next.
    static constexpr int kTapInterval = 20;
    // Frames the tour may wait for the dialog or the consoles before it fails.
    static constexpr int kWaitLimit = 300;
    // Frames after a tap on the HUD's settings button before it is tapped again.
    static constexpr int kRetryFrames = 40;

    bool tapNamed(const char* name);
    void finish(const std::string& line, bool failed);

    std::string scenario_;
    std::FILE* out_;
    int stage_ = 0;
    int wait_ = 0;
    int framesSinceTap_ = kTapInterval;
    bool ended_ = false;
    bool failed_ = false;
};
