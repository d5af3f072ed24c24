// Stand-in for the phone's haptics package: preset patterns, one-shot emphasis with amplitude and
// frequency, stop, release and initialisation of the haptic engine, and the device capability queries.
//
// Nothing vibrates here. Every call is recorded in order (calls(), the latest keptCalls() of them: 4096
// unless set, so a long run does not grow) so tests can assert what the game asked for, and the window build
// can print each call to the log (setPrintCalls). The capability answers describe a simulated device,
// settable with setDevice; the default device is a capable Android phone (SDK 33, advanced requirements met,
// amplitude control, supported version). The player's vibration option is the game's business: this layer
// plays whatever it is asked to. The record, the device and the switches belong to the current engine: a new
// engine starts with the default device and no calls.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace engine {

// Numbered as the game stores them: 0 selection .. 8 soft impact.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};
constexpr int HapticPresetCount = 9;
const char* hapticPresetName(HapticPreset preset);

struct HapticDevice {
    int androidSdkVersion = 33;
    bool meetsAdvancedRequirements = true;
    bool amplitudeControl = true;
    bool versionSupported = true;
    // When set, the amplitude-control query fails (throws HapticQueryError), as it can on some devices.
    bool amplitudeQueryFails = false;
};

class HapticQueryError : public std::exception {
  public:
    const char* what() const noexcept override { return "Haptics device query failed"; }
};

struct HapticCall {
    enum class Kind { Preset, Emphasis, Stop, Release, Initialize };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::Selection;  // for Preset
    float amplitude = 0;                            // for Emphasis, clamped to 0..1
    float frequency = 0;                            // for Emphasis, clamped to 0..1
    // "Preset(LightImpact)", "Emphasis(0.5, 0.25)", "Stop()", "Release()", "Initialize()".
    std::string text() const;
};

class Haptics {
  public:
    // Out-of-range preset numbers are refused with a logged error and not recorded.
    static void playPreset(HapticPreset preset);
    static void playPreset(int preset);
    static void playEmphasis(float amplitude, float frequency);
    static void stop();
    // Release frees the haptic engine; initialize sets it up again. Both are recorded whatever the state.
    static void release();
    static void initialize();
    static bool isInitialized();  // true at start, false after release until initialize

    static int androidSdkVersion();
    static bool deviceMeetsAdvancedRequirements();
    static bool hasAmplitudeControl();  // throws HapticQueryError when the device says so
    static bool isVersionSupported();
    static void setDevice(const HapticDevice& device);
    static const HapticDevice& device();

    static const std::vector<HapticCall>& calls();
    static void clearCalls();
    static constexpr size_t kDefaultKeptCalls = 4096;
    // How many of the latest calls calls() keeps; 0 keeps none (printing goes on).
    static void setKeptCalls(size_t count);
    static size_t keptCalls();
    static void setPrintCalls(bool on);

    // Default device, engine initialised, no calls, printing off; for tests.
    static void reset();
};

}  // namespace engine
