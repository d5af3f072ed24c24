// A sound, loaded by resource path as a data asset:
//   content/Music/Puzzle1.json: {"type": "AudioClip", "fields": {"length": 92.5, "file":
//   "Music/Puzzle1.wav"}}
// `length` (seconds) drives playback time in every run; the samples are read from `file` (a WAV file
// under the content root, a safe relative path) only when a sound device is open, so headless runs
// and tests never touch sound files. A clip without a file may describe its sound as notes instead
// (tone_synth.h), made when a device is open:
//   {"type": "AudioClip", "fields": {"notes": [523.25, 0, 659.25], "noteLength": 0.2, "toneVolume": 0.3}}
// and its length, when not given, is the notes' length.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

class AudioClip : public DataAsset {
    PP_TYPE(AudioClip, DataAsset)
  public:
    static void describe(TypeBuilder<AudioClip>& t);

    float length = 0;  // seconds
    int frequency = 44100;
    int channels = 2;
    std::string file;          // WAV file under the content root; may be empty (silent clip)
    std::vector<float> notes;  // Hz per note, 0 a rest; used when there is no file
    float noteLength = 0.25f;  // seconds per note
    float toneVolume = 0.25f;  // peak of the synthesized notes

    // Notes lasting longer (or not at all) are refused at load with an error and the clip is silent:
    // two minutes of samples are 42 MB.
    static constexpr float kMaxNoteSeconds = 120;

    void onLoaded() override;

    enum class LoadState { Unloaded, Loaded, Failed };
    // Reads the samples when a device is open; true when they are ready or the clip is silent by design.
    // Without a device nothing is read and the clip counts as loaded (it plays silently).
    bool loadAudioData();
    void unloadAudioData();
    LoadState loadState() const { return state_; }

    // Interleaved stereo float samples at the output rate, or null.
    std::shared_ptr<const std::vector<float>> samples() const { return samples_; }
    // Samples made in code (interleaved stereo at the output rate); the clip counts as loaded.
    void setSamples(std::vector<float> samples);

  private:
    LoadState state_ = LoadState::Unloaded;
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine
