/*
 * Connects the mixer to an SDL audio device through one static OutputState. open() starts the
 * device and, if an engine is current, adds a Render-phase handler that publishes the voices;
 * SDL's audio thread pulls mixed frames through the callback. close() removes the handler before
 * it shuts the device.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

struct OutputState {
    SDL_AudioDeviceID device = 0;
    AudioMixer mixer{AudioOutput::SampleRate};
    int handler = -1;
    Engine* engine = nullptr;
};

OutputState& state() {
    static OutputState s;
    return s;
}

void mix(void*, Uint8* stream, int len) {
    // len counts bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    state().mixer.mix(reinterpret_cast<float*>(stream), size_t(len) / (2 * sizeof(float)));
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
    // With no changes allowed, SDL converts for hardware that differs, so the callback can rely on
    // stereo floats at SampleRate.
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
    // The stored engine may be gone by now, so it is used only if it is still the current one.
    if (s.handler >= 0 && s.engine && Engine::tryCurrent() == s.engine)
        s.engine->removePhaseHandler(s.handler);
    s.handler = -1;
    s.engine = nullptr;
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Leaves an empty list for the next open(), which then does not start with old voices.
    s.mixer.clear();
}

bool AudioOutput::isOpen() {
    return state().device != 0;
}

void AudioOutput::publish() {
    OutputState& s = state();
    if (!s.device) return;
    s.mixer.setVoices(AudioMixer::voicesOf(AudioSource::all(), SampleRate));
}

}  // namespace engine
