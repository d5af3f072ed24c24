/*
 * Describes a sound asset and produces its samples on demand. onLoaded() checks the notes and
 * derives a missing length from them; loadAudioData() later reads the WAV file or synthesizes the
 * notes, and leaves stereo floats at the output rate in samples_. The load state records the
 * outcome, so repeated calls cost little. Samples are shared and constant, so whoever holds them
 * may go on reading after the clip drops or replaces them.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_output.h"
#include "engine/audio/tone_synth.h"
#include "engine/content/resource_path.h"
#include "engine/log/log.h"

namespace engine {

void AudioClip::describe(TypeBuilder<AudioClip>& t) {
    t.field("length", &AudioClip::length)
        .field("frequency", &AudioClip::frequency)
        .field("channels", &AudioClip::channels)
        .field("file", &AudioClip::file)
        .field("notes", &AudioClip::notes)
        .field("noteLength", &AudioClip::noteLength)
        .field("toneVolume", &AudioClip::toneVolume);
}

void AudioClip::onLoaded() {
    if (notes.empty()) return;
    const double seconds = double(notes.size()) * noteLength;
    // Written as a negated range so that a NaN noteLength is refused too. Three notes of 0.2 s
    // give 0.6 s, which passes.
    if (!(seconds > 0 && seconds <= kMaxNoteSeconds)) {
        Log::error("AudioClip " + name() + ": notes of " + invariant(float(seconds)) + " s, not within 0.." +
                   invariant(kMaxNoteSeconds) + " (noteLength); the clip is silent");
        notes.clear();
        return;
    }
    // A file takes precedence over notes, so their duration says nothing about the length of a
    // clip that has one.
    if (length <= 0 && file.empty()) length = float(seconds);
}

void AudioClip::setSamples(std::vector<float> samples) {
    samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
    state_ = LoadState::Loaded;
}

namespace {

// A sound file path: safe relative parts (a resource path with its extension).
bool validSoundFile(const std::string& file) {
    // For "Music/Puzzle1.wav" the part before the last dot, "Music/Puzzle1", must be a valid
    // resource path. The search for a slash after the dot rejects names like "a.b/c", whose last
    // dot belongs to a folder.
    const auto dot = file.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    return isValidResourcePath(std::string_view(file).substr(0, dot)) &&
           file.find('/', dot) == std::string::npos;
}

}  // namespace

bool AudioClip::loadAudioData() {
    // A failure sticks until unloadAudioData() or setSamples(), so the mixer's call each frame
    // does not read the file and log the error again.
    if (state_ == LoadState::Failed) return false;
    // A clip counted as loaded while no device was open gets its samples once one is.
    const bool hasSound = !file.empty() || !notes.empty();
    if (state_ == LoadState::Loaded && (samples_ || !hasSound || !AudioOutput::isOpen())) return true;
    // Loaded with samples_ still null: the mixer skips such a clip, and the check above lets a
    // later call through once a device is open.
    if (!hasSound || !AudioOutput::isOpen()) {
        state_ = LoadState::Loaded;
        return true;
    }
    if (file.empty()) {
        setSamples(synthesizeNotes(notes, noteLength, toneVolume, AudioOutput::SampleRate));
        return true;
    }
    if (!validSoundFile(file)) {
        Log::error("AudioClip " + name() + ": not a sound file under the content root: " + file);
        state_ = LoadState::Failed;
        return false;
    }
    const std::string path = (ContentRoot::get() / file).string();
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
        Log::error("AudioClip " + name() + ": cannot read " + file + ": " + SDL_GetError());
        state_ = LoadState::Failed;
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2,
                          AudioOutput::SampleRate) < 0) {
        SDL_FreeWAV(buffer);
        Log::error("AudioClip " + name() + ": cannot convert " + file);
        state_ = LoadState::Failed;
        return false;
    }
    // SDL converts in place and the data may grow on the way, so the buffer gets len_mult times
    // the input size. For example, 1000 bytes of 16-bit mono at 22050 Hz become about 8000 bytes
    // of stereo floats at 44100 Hz.
    std::vector<Uint8> work(size_t(bytes) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buffer, buffer + bytes, work.begin());
    SDL_FreeWAV(buffer);
    cvt.len = int(bytes);
    cvt.buf = work.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::error("AudioClip " + name() + ": cannot convert " + file);
        state_ = LoadState::Failed;
        return false;
    }
    // len_cvt is the size after conversion; when none was needed, the input bytes already have the
    // target format.
    const size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(bytes);
    auto samples = std::make_shared<std::vector<float>>(outBytes / sizeof(float));
    std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
    samples_ = std::move(samples);
    state_ = LoadState::Loaded;
    return true;
}

// Also clears a failure, so the next loadAudioData() tries again. Samples given through
// setSamples() are not recreated by it.
void AudioClip::unloadAudioData() {
    samples_.reset();
    state_ = LoadState::Unloaded;
}

}  // namespace engine

PP_TYPE_IMPL(engine::AudioClip)
