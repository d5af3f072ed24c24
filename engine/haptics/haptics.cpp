/*
 * Keeps a bounded log of haptic requests and answers capability queries from a settable device
 * description. The play, stop, release and initialize calls each build a HapticCall and pass it to
 * `record`, which prints it if asked and stores it within the limit. Everything lives in one
 * HapticsState that `state` fetches anew on each call.
 */
#include "engine/haptics/haptics.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/engine_state.h"

namespace engine {
namespace {

// These initial values are also what `Haptics::reset` goes back to.
struct HapticsState {
    HapticDevice device;
    std::vector<HapticCall> calls;
    size_t keptCalls = Haptics::kDefaultKeptCalls;
    bool initialized = true;
    bool print = false;
};

HapticsState& state() {
    return engineState<HapticsState>();
}

void record(HapticCall call) {
    HapticsState& s = state();
    // Printing comes before the limit is looked at, so calls are still logged when none are kept.
    if (s.print) Log::info("Haptics: " + call.text());
    // Besides keeping nothing, this return protects the subtraction below, where 0 - 1 would wrap
    // around in size_t.
    if (s.keptCalls == 0) return;
    // Makes room for one more by leaving the newest `keptCalls - 1`: with 4096 stored and a limit
    // of 4096, one is erased and the push brings it back to 4096.
    if (s.calls.size() >= s.keptCalls)
        s.calls.erase(s.calls.begin(), s.calls.end() - ptrdiff_t(s.keptCalls - 1));
    s.calls.push_back(std::move(call));
}

}  // namespace

const char* hapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a number cast to the enum that matches no preset.
    return "Unknown";
}

std::string HapticCall::text() const {
    switch (kind) {
        case Kind::Preset:
            return std::string("Preset(") + hapticPresetName(preset) + ")";
        case Kind::Emphasis:
            return "Emphasis(" + invariant(amplitude) + ", " + invariant(frequency) + ")";
        case Kind::Stop:
            return "Stop()";
        case Kind::Release:
            return "Release()";
        case Kind::Initialize:
            return "Initialize()";
    }
    return "Unknown()";
}

void Haptics::playPreset(HapticPreset preset) {
    // Going through the int overload gives cast enum values the same range check.
    playPreset(static_cast<int>(preset));
}

void Haptics::playPreset(int preset) {
    if (preset < 0 || preset >= HapticPresetCount) {
        Log::error("Haptics: no preset " + std::to_string(preset));
        return;
    }
    HapticCall c;
    c.kind = HapticCall::Kind::Preset;
    c.preset = static_cast<HapticPreset>(preset);
    record(std::move(c));
}

void Haptics::playEmphasis(float amplitude, float frequency) {
    HapticCall c;
    c.kind = HapticCall::Kind::Emphasis;
    // NaN counts as 0: a broken scale must not reach a motor driver.
    c.amplitude = amplitude == amplitude ? std::clamp(amplitude, 0.f, 1.f) : 0.f;
    // NaN is the one value unequal to itself, and std::clamp would pass it through because its
    // comparisons are false. So playEmphasis(1.5, NaN) records amplitude 1 and frequency 0.
    c.frequency = frequency == frequency ? std::clamp(frequency, 0.f, 1.f) : 0.f;
    record(std::move(c));
}

void Haptics::stop() {
    // The preset and the two numbers are fillers here; `text` does not read them for this kind.
    record(HapticCall{HapticCall::Kind::Stop, {}, 0, 0});
}

void Haptics::release() {
    // The flag only feeds `isInitialized`; play calls do not look at it and are recorded after a
    // release as well.
    state().initialized = false;
    record(HapticCall{HapticCall::Kind::Release, {}, 0, 0});
}

void Haptics::initialize() {
    state().initialized = true;
    record(HapticCall{HapticCall::Kind::Initialize, {}, 0, 0});
}

bool Haptics::isInitialized() {
    return state().initialized;
}

int Haptics::androidSdkVersion() {
    return state().device.androidSdkVersion;
}
bool Haptics::deviceMeetsAdvancedRequirements() {
    return state().device.meetsAdvancedRequirements;
}
bool Haptics::hasAmplitudeControl() {
    // The failure takes precedence, so `amplitudeControl` has no effect while the query is set to
    // fail.
    if (state().device.amplitudeQueryFails) throw HapticQueryError();
    return state().device.amplitudeControl;
}
bool Haptics::isVersionSupported() {
    return state().device.versionSupported;
}
void Haptics::setDevice(const HapticDevice& device) {
    state().device = device;
}
const HapticDevice& Haptics::device() {
    return state().device;
}

const std::vector<HapticCall>& Haptics::calls() {
    // This is the live list, not a copy: a later recorded call can shift or reallocate it, so copy
    // what must outlast the next call.
    return state().calls;
}
void Haptics::clearCalls() {
    state().calls.clear();
}
void Haptics::setKeptCalls(size_t count) {
    HapticsState& s = state();
    s.keptCalls = count;
    // A lower limit takes effect at once by dropping the oldest: ten stored calls with a count of
    // 3 lose the first seven. Raising it brings nothing back.
    if (s.calls.size() > count) s.calls.erase(s.calls.begin(), s.calls.end() - ptrdiff_t(count));
}
size_t Haptics::keptCalls() {
    return state().keptCalls;
}
void Haptics::setPrintCalls(bool on) {
    state().print = on;
}

void Haptics::reset() {
    // Also returns the kept-call limit to its default, which `clearCalls` leaves alone.
    state() = HapticsState();
}

}  // namespace engine
