#include "game/services/PlayMusic.h"

#include "game/services/AudioManager.h"

void PlayMusic::start() {
    startTask(doPlayMusic());
}

engine::Task PlayMusic::doPlayMusic() {
    if (delay > 0) co_await engine::waitSeconds(delay);
    if (AudioManager* audio = AudioManager::Instance())
        audio->playMusic(musicType, transitionDuration, volumeScale);
}

PP_TYPE_IMPL(PlayMusic)
