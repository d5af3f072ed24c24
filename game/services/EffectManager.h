// Plays sound models on new audio sources, one per call, with one cool-down shared by every caller.
// Sources made on the level's object stay until the level goes; those made on the game controller's
// object remove themselves when they finish.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "game/services/SoundModel.h"

class EffectManager : public engine::Behaviour {
    PP_TYPE(EffectManager, engine::Behaviour)
  public:
    using SoundList = std::vector<engine::AssetRef<SoundModel>>;

    static inline float lastCooledDownSoundTime = -10;
    // Turns the indexed lists; one counter for all of them.
    static inline int randomSoundIndex = 0;

    // None (and the error "Sound param is null!") without a sound; none when the source's object (the
    // loaded level, or the game controller) is missing.
    static engine::AudioSource* playSound(SoundModel* sound, bool createUnderGameManager);
    // Plays on the level when more than `cooldown` seconds passed since the last cooled-down sound;
    // whether the cool-down let it through.
    static bool playSoundWithCooldown(SoundModel* sound, float cooldown);
    static engine::AudioSource* playSoundWithCooldown(const SoundList& audioClips, float cooldown);
    // One entry of the list (in turn when indexed, else at random) on the loaded level's object.
    static engine::AudioSource* playSound(const SoundList& audioClips, bool indexed);

    // The start values of the static state; for tests.
    static void reset();

  private:
    static bool passCooldown(float cooldown);
};
