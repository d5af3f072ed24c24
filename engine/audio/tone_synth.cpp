/*
 * Renders a list of frequencies into one stereo buffer in which each note fills an equal block of
 * frames under its own envelope.
 */
#include "engine/audio/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<float> synthesizeNotes(const std::vector<float>& notes, float noteSeconds, float volume,
                                   int sampleRate) {
    // The negated test also catches a NaN duration.
    if (!(noteSeconds > 0) || sampleRate <= 0 || notes.empty()) return {};
    const size_t perNote = size_t(std::lround(double(noteSeconds) * sampleRate));
    std::vector<float> out(notes.size() * perNote * 2, 0.f);
    constexpr double kTwoPi = 6.283185307179586;
    // The rise takes 10 ms, or a quarter of the note if that is shorter.
    const double attack = std::min(0.01 * sampleRate, double(perNote) / 4);
    for (size_t n = 0; n < notes.size(); ++n) {
        const double hz = notes[n];
        // A rest keeps its block, which stays at the zeros the buffer was filled with.
        if (!(hz > 0)) continue;
        for (size_t i = 0; i < perNote; ++i) {
            const double t = double(i) / sampleRate;
            const double rise = std::min(1.0, double(i) / std::max(1.0, attack));
            const double fall = 1.0 - double(i) / double(perNote);
            const double wave = std::sin(kTwoPi * hz * t) * 0.8 + std::sin(2 * kTwoPi * hz * t) * 0.2;
            const float v = float(wave * rise * fall * fall * volume);
            out[2 * (n * perNote + i)] = v;
            out[2 * (n * perNote + i) + 1] = v;
        }
    }
    return out;
}

}  // namespace engine
