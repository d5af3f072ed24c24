/*
 * Tweens the source's play position through a getter and setter pair, so the seek starts from
 * wherever the source stands; without a source nothing starts.
 */
#include "game/services/SetAudioSourceTime.h"

#include "engine/tween/tween.h"

void SetAudioSourceTime::start() {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    engine::Tweens::to(
        s, [s] { return s->time(); }, [s](float t) { s->setTime(t); }, time, duration);
}

PP_TYPE_IMPL(SetAudioSourceTime)
