#include "game/services/PlaySoundModel.h"

void PlaySoundModel::playSound() {
    if (delay != 0)
        startTask(doPlaySoundAfterDelay());
    else
        playNow();
}

engine::Task PlaySoundModel::doPlaySoundAfterDelay() {
    co_await engine::waitSeconds(delay);
    playNow();
}

void PlaySoundModel::playNow() {
    if (SoundModel* sound = soundModel.get()) sound->play(gameObject());
}

PP_TYPE_IMPL(PlaySoundModel)
