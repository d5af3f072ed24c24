/*
 * Compares game time with a stamp shared by all instances and leaves waiting out `delay` to the
 * audio manager.
 */
#include "game/services/PlayPopsSound.h"

#include "engine/time/time.h"
#include "game/services/AudioManager.h"

void PlayPopsSound::start() {
    const float now = engine::Time::time();
    if (now > lastTimePopsPlayed + kCooldown)
        if (AudioManager* audio = AudioManager::Instance()) audio->play("Pops", delay);
    lastTimePopsPlayed = now;
}

PP_TYPE_IMPL(PlayPopsSound)
