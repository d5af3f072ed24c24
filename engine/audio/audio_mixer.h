// The software mixer behind the sound output: voices (a clip's samples, a position, a step per output
// frame, a volume, looping or not) summed into interleaved stereo float frames, clamped to -1..1.
//
// The game thread hands over the current voices once a frame (setVoices); the output thread mixes
// (mix). A voice that goes on from one hand-over to the next (same key, a position close to the one the
// mixer reached) keeps the mixer's own position, so frame-rate jitter does not click. voicesOf() turns
// the playing, unpaused audio sources (and their one-shots) into voices; with the listener paused there
// are none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioSource;

struct MixVoice {
    uint64_t key = 0;                                   // source and play: a new play is a new voice
    std::shared_ptr<const std::vector<float>> samples;  // interleaved stereo
    double position = 0;                                // in frames
    double step = 1;                                    // frames of the clip per output frame (|pitch|)
    float volume = 1;
    bool loop = false;
};

class AudioMixer {
  public:
    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    // Game thread.
    void setVoices(std::vector<MixVoice> voices);
    // Output thread: fills `frames` stereo frames of `out` (2 * frames floats).
    void mix(float* out, size_t frames);
    // Drops every voice at once.
    void clear();

    // The voices of the given sources at `sampleRate`; clips without samples give none.
    static std::vector<MixVoice> voicesOf(const std::vector<AudioSource*>& sources, int sampleRate);

  private:
    int sampleRate_;
    std::mutex mutex_;
    std::vector<MixVoice> published_;
    uint64_t generation_ = 0;
    // Output thread only.
    std::vector<MixVoice> active_;
    uint64_t seen_ = 0;
};

}  // namespace engine
