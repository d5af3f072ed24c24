// Simple tones made from numbers, so that clips can be described in content instead of shipped as sound
// files: each note is a frequency in Hz (0 is a rest) held for `noteSeconds`, a soft sine with its
// second harmonic, a short attack and a fading tail so notes do not click.
#pragma once

#include <vector>

namespace engine {

// Interleaved stereo float samples at `sampleRate`, both channels alike; peak about `volume`.
std::vector<float> synthesizeNotes(const std::vector<float>& notes, float noteSeconds, float volume,
                                   int sampleRate);

}  // namespace engine
