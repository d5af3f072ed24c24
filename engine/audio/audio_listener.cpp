/*
 * Keeps the master volume and the pause flag in a ListenerState belonging to the engine, looked up
 * on each call.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/scene/engine_state.h"

namespace engine {
namespace {

struct ListenerState {
    float volume = 1;
    bool paused = false;
};

ListenerState& state() {
    return engineState<ListenerState>();
}

}  // namespace

float AudioListener::volume() {
    return state().volume;
}
void AudioListener::setVolume(float v) {
    // NaN is unequal to itself, so v == v sends it to 0; clamp alone would let it through.
    state().volume = v == v ? std::clamp(v, 0.f, 1.f) : 0.f;
}
bool AudioListener::paused() {
    return state().paused;
}
void AudioListener::setPaused(bool paused) {
    state().paused = paused;
}
void AudioListener::reset() {
    state() = ListenerState();
}

}  // namespace engine

PP_TYPE_IMPL(engine::AudioListener)
