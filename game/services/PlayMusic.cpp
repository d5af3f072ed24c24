/*
 * Drives the audio manager from component start and enable. The manager is looked up when the
 * request is made, after any wait, and a missing one makes the request do nothing.
 */
#include "game/services/PlayMusic.h"

#include "game/services/AudioManager.h"

void PlayMusic::start() {
    startTask(doPlayMusic());
}

engine::Task PlayMusic::doPlayMusic() {
    // A delay of zero or less sends the request without waiting.
    if (delay > 0) co_await engine::waitSeconds(delay);
    if (AudioManager* audio = AudioManager::Instance())
        audio->playMusic(musicType, transitionDuration, volumeScale);
}

void StopMusic::start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->stopMusic(true, true);
}

void CustomizeMusic::onEnable() {
    if (stopMusic) startTask(doStopMusic());
}

engine::Task CustomizeMusic::doStopMusic() {
    for (int i = 0; i < 3; ++i)
        co_await engine::endOfFrame();
    if (AudioManager* audio = AudioManager::Instance()) audio->stopMusic(true, true);
}

PP_TYPE_IMPL(PlayMusic)
PP_TYPE_IMPL(StopMusic)
PP_TYPE_IMPL(CustomizeMusic)
