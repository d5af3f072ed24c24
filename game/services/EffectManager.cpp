/*
 * Creates a source from a sound model, starts it and hands it back, on the level's object or the
 * game manager's. The cool-down variants ask passCooldown first and then delegate to the matching
 * playSound. The state is static, so the last admitted time and the turn counter carry on across
 * levels until they are reset.
 */
#include "game/services/EffectManager.h"

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/util/RandomUtils.h"

namespace {

engine::GameObject* levelObject() {
    GameManager* manager = GameManager::Instance();
    Level* level = manager ? manager->level.get() : nullptr;
    return level ? &level->gameObject() : nullptr;
}

}  // namespace

engine::AudioSource* EffectManager::playSound(SoundModel* sound, bool createUnderGameManager) {
    if (!sound) {
        engine::Log::error("Sound param is null!");
        return nullptr;
    }
    engine::AudioSource* source = nullptr;
    if (createUnderGameManager) {
        GameManager* manager = GameManager::Instance();
        if (!manager) return nullptr;
        source = sound->createAudioSource(manager->gameObject(), true);
    } else {
        engine::GameObject* level = levelObject();
        if (!level) return nullptr;
        source = sound->createAudioSource(*level, false);
    }
    source->play();
    return source;
}

bool EffectManager::passCooldown(float cooldown) {
    const float now = engine::Time::time();
    // The gap must exceed the cool-down, so an equal gap is refused. The start value -10 lets a
    // first sound at time 0 pass for cool-downs below 10 seconds.
    if (now - lastCooledDownSoundTime <= cooldown) return false;
    lastCooledDownSoundTime = now;
    return true;
}

bool EffectManager::playSoundWithCooldown(SoundModel* sound, float cooldown) {
    // The time is recorded before playing, so the result is true even if playSound then finds no
    // sound or level.
    if (!passCooldown(cooldown)) return false;
    playSound(sound, false);
    return true;
}

engine::AudioSource* EffectManager::playSoundWithCooldown(const SoundList& audioClips, float cooldown) {
    return passCooldown(cooldown) ? playSound(audioClips, true) : nullptr;
}

engine::AudioSource* EffectManager::playSound(const SoundList& audioClips, bool indexed) {
    if (audioClips.empty()) return nullptr;
    const int count = int(audioClips.size());
    int entry = 0;
    if (indexed) {
        // With 3 entries, counter 7 picks entry 1. The counter moves on before the model and level
        // are checked, so an empty entry uses up its turn.
        entry = randomSoundIndex % count;
        ++randomSoundIndex;
    } else {
        entry = RandomUtils::getRange(0, count);
    }
    SoundModel* model = audioClips[size_t(entry)].get();
    engine::GameObject* level = levelObject();
    if (!model || !level) return nullptr;
    engine::AudioSource* source = model->createAudioSource(*level, false);
    source->play();
    return source;
}

void EffectManager::reset() {
    lastCooledDownSoundTime = -10;
    randomSoundIndex = 0;
}

PP_TYPE_IMPL(EffectManager)
