/*
 * Loads the stored switches into the state fields on waking and gives other code one static call
 * for playing a sound. awake passes the loaded sound and haptic values through the toggle methods,
 * which set the state and write the setting back, so field and setting agree from then on.
 */
#include "game/hexa/HexaAudioManager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "game/hexa/HexaStore.h"

namespace Hexa {

void AudioManager::describe(engine::TypeBuilder<AudioManager>& t) {
    t.field("winSound", &AudioManager::winSound)
        .field("columnJumpSfx", &AudioManager::columnJumpSfx)
        .field("columnSellSfx", &AudioManager::columnSellSfx)
        .field("columnSpawnSfx", &AudioManager::columnSpawnSfx)
        .field("columnPlaceSfx", &AudioManager::columnPlaceSfx)
        .field("clickSound", &AudioManager::clickSound)
        .field("hammerSound", &AudioManager::hammerSound)
        .field("coinCollectSound", &AudioManager::coinCollectSound)
        .field("coinFlySound", &AudioManager::coinFlySound)
        .field("unlockCell", &AudioManager::unlockCell)
        .field("rewardDone", &AudioManager::rewardDone)
        .field("backgroundMusic", &AudioManager::backgroundMusic)
        .field("soundList", &AudioManager::soundList)
        .operation("ToogleSound", &AudioManager::toogleSound)
        .operation("ToogleHaptic", &AudioManager::toogleHaptic)
        .operation("ToogleMusic", &AudioManager::toogleMusic);
}

void AudioManager::awake() {
    engine::Settings& store = engine::Settings::instance();
    // Only a missing key gets 1, so a switch stored as 0 stays off at later starts.
    for (const char* key : {kMusicKey, kSoundKey, kHapticKey})
        if (!store.hasKey(key)) storeInt(key, 1);
    // Only exactly 1 counts as on: a stored 2 would load as 0.
    musicState = store.getInt(kMusicKey) == 1 ? 1 : 0;
    soundState = store.getInt(kSoundKey) == 1 ? 1 : 0;
    toogleSound(soundState == 1);
    hapticState = store.getInt(kHapticKey) == 1 ? 1 : 0;
    toogleHaptic(hapticState == 1);

    // The search also finds this object, hence "more than 1". The return comes before instance_ is
    // set, so a duplicate never replaces the instance.
    if (engine::findObjectsOfType<AudioManager>(true).size() > 1) {
        engine::destroy(&gameObject());
        return;
    }
    instance_ = this;
    if (!transform().parent()) engine::dontDestroyOnLoad(&gameObject());
}

// Switches by volume, so a source that is already playing goes on silently. Sources outside
// soundList keep their volume.
void AudioManager::toogleSound(bool toogle) {
    for (const auto& handle : soundList)
        if (engine::AudioSource* source = handle.get()) source->setVolume(toogle ? 1.f : 0.f);
    soundState = toogle ? 1 : 0;
    storeInt(kSoundKey, soundState);
}

void AudioManager::toogleHaptic(bool toogle) {
    hapticState = toogle ? 1 : 0;
    storeInt(kHapticKey, hapticState);
}

// The member pointer is resolved on the current instance, as in play(&AudioManager::clickSound).
// The sound switch isn't tested here; a muted source still plays, at volume 0.
void AudioManager::play(engine::Handle<engine::AudioSource> AudioManager::*source) {
    AudioManager* audio = Instance();
    if (engine::AudioSource* s = audio ? (audio->*source).get() : nullptr) s->play();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::AudioManager)
