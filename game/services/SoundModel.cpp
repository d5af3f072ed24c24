/*
 * Plays a sound asset by sending each play through lazyInitializeSource, which returns the live
 * shared source or builds one from the asset's settings. The settings are copied at creation, so a
 * later change of volume, pitch or loop in the asset does not reach a source that already exists.
 * Stopping acts on the same shared source, whichever caller started it.
 */
#include "game/services/SoundModel.h"

#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/services/AutoDestroyAudioSource.h"

void SoundModel::play() {
    GameManager* manager = GameManager::Instance();
    Level* level = manager ? manager->level.get() : nullptr;
    if (level) play(level->gameObject());
}

void SoundModel::play(engine::GameObject& obj) {
    lazyInitializeSource(obj)->play();
}

bool SoundModel::playWithCooldown(engine::GameObject& obj, float cooldown) {
    const float now = engine::Time::time();
    // A refused call leaves the stamp alone, so retries do not extend the wait. With a cooldown of
    // 0.2 and a last play at 10.0, a call at 10.1 returns false and one at 10.3 plays.
    if (now - lastTimePlayed <= cooldown) return false;
    lastTimePlayed = now;
    play(obj);
    return true;
}

void SoundModel::stop() {
    if (engine::AudioSource* s = source.get()) s->stop();
}

engine::AudioSource* SoundModel::lazyInitializeSource(engine::GameObject& obj) {
    if (engine::AudioSource* s = source.get()) return s;
    engine::AudioSource* created = createAudioSource(obj, false);
    source = created;
    return created;
}

engine::AudioSource* SoundModel::createAudioSource(engine::GameObject& obj, bool destroyWhenFinished) {
    auto* s = obj.addComponent<engine::AudioSource>();
    s->clip = clip.get();
    s->playOnAwake = false;
    s->setVolume(volume);
    s->setPitch(pitch);
    s->loop = loop;
    if (destroyWhenFinished) obj.addComponent<AutoDestroyAudioSource>()->audioSource = s;
    return s;
}

PP_TYPE_IMPL(SoundModel)
