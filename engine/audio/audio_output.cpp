#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

struct Voice {
    uint64_t key = 0;                                   // source and play: a new play is a new voice
    std::shared_ptr<const std::vector<float>> samples;  // interleaved stereo
    double position = 0;                                // in frames
    double step = 1;
    float volume = 1;
    bool loop = false;
};

struct Mixer {
    std::mutex mutex;
    std::vector<Voice> published;
    uint64_t generation = 0;
    // Audio thread only.
    std::vector<Voice> active;
    uint64_t seen = 0;
};

struct OutputState {
    SDL_AudioDeviceID device = 0;
    Mixer mixer;
    int handler = -1;
    Engine* engine = nullptr;
};

OutputState& state() {
    static OutputState s;
    return s;
}

void mix(void*, Uint8* stream, int len) {
    Mixer& m = state().mixer;
    float* out = reinterpret_cast<float*>(stream);
    const size_t frames = size_t(len) / (2 * sizeof(float));
    std::fill(out, out + frames * 2, 0.f);
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        if (m.seen != m.generation) {
            // Keep our own positions for voices that go on, so frame-rate jitter does not click.
            std::vector<Voice> next = m.published;
            for (Voice& v : next)
                for (const Voice& a : m.active)
                    if (a.key == v.key &&
                        std::fabs(a.position - v.position) < 0.25 * AudioOutput::SampleRate) {
                        v.position = a.position;
                        break;
                    }
            m.active = std::move(next);
            m.seen = m.generation;
        }
    }
    for (Voice& v : m.active) {
        if (!v.samples || v.samples->size() < 2) continue;
        const size_t total = v.samples->size() / 2;
        const float* s = v.samples->data();
        for (size_t f = 0; f < frames; ++f) {
            if (v.position >= double(total)) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, double(total));
            }
            const size_t i = size_t(v.position);
            out[2 * f] += s[2 * i] * v.volume;
            out[2 * f + 1] += s[2 * i + 1] * v.volume;
            v.position += v.step;
        }
    }
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.f, 1.f);
}

uint64_t keyOf(const AudioSource& s, uint64_t extra) {
    return (uint64_t(s.id().index) << 40) ^ (uint64_t(s.id().generation) << 20) ^ extra;
}

}  // namespace

bool AudioOutput::open() {
    OutputState& s = state();
    if (s.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("AudioOutput: no sound (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = mix;
    SDL_AudioSpec have{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) {
        Log::info(std::string("AudioOutput: no sound device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    if (Engine* e = Engine::tryCurrent()) {
        s.engine = e;
        s.handler = e->addPhaseHandler(FramePhase::Render, [] { AudioOutput::publish(); });
    }
    return true;
}

void AudioOutput::close() {
    OutputState& s = state();
    if (!s.device) return;
    if (s.handler >= 0 && s.engine && Engine::tryCurrent() == s.engine)
        s.engine->removePhaseHandler(s.handler);
    s.handler = -1;
    s.engine = nullptr;
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(s.mixer.mutex);
    s.mixer.published.clear();
    s.mixer.active.clear();
    ++s.mixer.generation;
}

bool AudioOutput::isOpen() {
    return state().device != 0;
}

void AudioOutput::publish() {
    OutputState& s = state();
    if (!s.device) return;
    std::vector<Voice> voices;
    if (!AudioListener::paused()) {
        for (AudioSource* src : AudioSource::all()) {
            const float volume = src->effectiveVolume();
            const double step = std::fabs(src->pitch());
            if (src->isPlaying() && !src->isPaused()) {
                if (AudioClip* c = src->clip.get(); c && c->loadAudioData() && c->samples()) {
                    voices.push_back(Voice{keyOf(*src, src->playId()), c->samples(),
                                           double(src->time()) * SampleRate, step, volume, src->loop});
                }
            }
            uint64_t n = 0;
            for (const auto& shot : src->oneShots()) {
                ++n;
                if (AudioClip* c = shot.clip.get(); c && c->loadAudioData() && c->samples())
                    voices.push_back(Voice{keyOf(*src, (n << 56) ^ 0xABCDull), c->samples(),
                                           double(shot.time) * SampleRate, step, volume * shot.volumeScale,
                                           false});
            }
        }
    }
    std::lock_guard<std::mutex> lock(s.mixer.mutex);
    s.mixer.published = std::move(voices);
    ++s.mixer.generation;
}

}  // namespace engine
