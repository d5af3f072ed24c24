/*
 * Polls the source on each update; one that is not playing, even if never started, counts as
 * finished.
 */
#include "game/services/AutoDestroyAudioSource.h"

#include "engine/scene/game_object.h"

void AutoDestroyAudioSource::update() {
    engine::AudioSource* s = audioSource.get();
    if (!s || s->isPlaying()) return;
    engine::destroy(s);
    audioSource.reset();
    engine::destroy(this);
}

PP_TYPE_IMPL(AutoDestroyAudioSource)
