/*
 * Turns audio sources into voices and sums those into output frames, across two threads. The game
 * thread replaces published_ and raises the generation under the mutex; mix() copies the list when
 * it sees a new generation, then works on its own active_ without the lock. Voices share ownership
 * of their samples, so a clip can unload while it is being mixed.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

uint64_t keyOf(const AudioSource& s, uint64_t extra) {
    return (uint64_t(s.id().index) << 40) ^ (uint64_t(s.id().generation) << 20) ^ extra;
}

}  // namespace

void AudioMixer::setVoices(std::vector<MixVoice> voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    published_ = std::move(voices);
    ++generation_;
}

void AudioMixer::clear() {
    setVoices({});
}

void AudioMixer::mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.f);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (seen_ != generation_) {
            std::vector<MixVoice> next = published_;
            // The mixer has moved on since the position was published, so for the same key its own
            // wins within a quarter second, 11025 frames at 44100 Hz: at 10500 it ignores a
            // published 10290. A longer jump, such as a seek, takes the published position.
            for (MixVoice& v : next)
                for (const MixVoice& a : active_)
                    if (a.key == v.key && std::fabs(a.position - v.position) < 0.25 * sampleRate_) {
                        v.position = a.position;
                        break;
                    }
            active_ = std::move(next);
            seen_ = generation_;
        }
    }
    for (MixVoice& v : active_) {
        // One whole stereo frame is required, which also keeps total above 0 for fmod.
        if (!v.samples || v.samples->size() < 2) continue;
        const size_t total = v.samples->size() / 2;
        const float* s = v.samples->data();
        for (size_t f = 0; f < frames; ++f) {
            if (v.position >= double(total)) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, double(total));
            }
            // Takes the frame at or before the position, without interpolation: a step of 1.5
            // reads frames 0, 1, 3.
            const size_t i = size_t(v.position);
            out[2 * f] += s[2 * i] * v.volume;
            out[2 * f + 1] += s[2 * i + 1] * v.volume;
            v.position += v.step;
        }
    }
    // Clamped only after all voices are summed, so 0.8 and 0.7 together give 1.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.f, 1.f);
}

std::vector<MixVoice> AudioMixer::voicesOf(const std::vector<AudioSource*>& sources, int sampleRate) {
    std::vector<MixVoice> voices;
    if (AudioListener::paused()) return voices;
    for (AudioSource* src : sources) {
        const float volume = src->effectiveVolume();
        // Only the size of the pitch counts, as in AudioSource::update(): -2 plays forwards at
        // double speed.
        const double step = std::fabs(src->pitch());
        if (src->isPlaying() && !src->isPaused()) {
            if (AudioClip* c = src->clip.get(); c && c->loadAudioData() && c->samples())
                voices.push_back(MixVoice{keyOf(*src, src->playId()), c->samples(),
                                          double(src->time()) * sampleRate, step, volume, src->loop});
        }
        uint64_t n = 0;
        for (const auto& shot : src->oneShots()) {
            ++n;
            if (AudioClip* c = shot.clip.get(); c && c->loadAudioData() && c->samples())
                voices.push_back(MixVoice{keyOf(*src, (n << 56) ^ 0xABCDull), c->samples(),
                                          double(shot.time) * sampleRate, step, volume * shot.volumeScale,
                                          false});
        }
    }
    return voices;
}

}  // namespace engine
