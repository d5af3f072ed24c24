// The sound holder of the hexagon family (Hexa::AudioManager::Instance()), apart from the game's own
// audio service: the family's sound sources, which its components play directly, and the three stored
// switches of the settings screens. "Music", "Sound" and "Haptic" are stored as 1 at first start; the sound
// switch sets the volume of every source of soundList; the board vibrates only while hapticState is 1.
// The music switch is shown by the settings screens and changes nothing else.
//
// On waking, an instance applies the stored switches; if the scenes already hold another instance it
// then removes its own object, otherwise it becomes the instance and survives scene loads.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class AudioManager : public engine::Behaviour {
    PP_TYPE_NAMED(AudioManager, engine::Behaviour, "Hexa.AudioManager")
  public:
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kHapticKey = "Haptic";

    static AudioManager* Instance() { return instance_.get(); }

    engine::Handle<engine::AudioSource> winSound;
    engine::Handle<engine::AudioSource> columnJumpSfx;
    engine::Handle<engine::AudioSource> columnSellSfx;
    engine::Handle<engine::AudioSource> columnSpawnSfx;
    engine::Handle<engine::AudioSource> columnPlaceSfx;
    engine::Handle<engine::AudioSource> clickSound;
    engine::Handle<engine::AudioSource> hammerSound;
    engine::Handle<engine::AudioSource> coinCollectSound;
    engine::Handle<engine::AudioSource> coinFlySound;
    engine::Handle<engine::AudioSource> unlockCell;
    engine::Handle<engine::AudioSource> rewardDone;
    engine::Handle<engine::AudioSource> backgroundMusic;
    std::vector<engine::Handle<engine::AudioSource>> soundList;
    int musicState = 1;
    int soundState = 1;
    int hapticState = 1;

    static void describe(engine::TypeBuilder<AudioManager>& t);

    void toogleSound(bool toogle);
    void toogleHaptic(bool toogle);
    // Music is not switched by the family.
    void toogleMusic(bool) {}

    // Plays a source of the instance, when there is an instance and the source is set.
    static void play(engine::Handle<engine::AudioSource> AudioManager::*source);

  protected:
    void awake() override;

  private:
    static inline engine::Handle<AudioManager> instance_;
};

}  // namespace Hexa
