// One sound as a data asset: its clip, volume, pitch and loop. The model plays through one audio source
// that it creates on first use, on the object it is first played on, and shares with every later user
// of the asset; once that object is destroyed the next play creates a new source.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class SoundModel : public engine::DataAsset {
    PP_TYPE(SoundModel, engine::DataAsset)
  public:
    engine::AssetRef<engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // The shared source; none until the first play or once its object is gone.
    engine::Handle<engine::AudioSource> source;
    // Game time of the last playWithCooldown that played.
    float lastTimePlayed = 0;

    static void describe(engine::TypeBuilder<SoundModel>& t) {
        t.field("clip", &SoundModel::clip)
            .field("volume", &SoundModel::volume)
            .field("pitch", &SoundModel::pitch)
            .field("loop", &SoundModel::loop);
    }

    // Plays on the loaded level's object; nothing when no level is loaded.
    void play();
    void play(engine::GameObject& obj);
    // Plays as play(obj) when more than `cooldown` seconds passed since the last such play.
    bool playWithCooldown(engine::GameObject& obj, float cooldown);
    void stop();
    // The shared source, created on `obj` when there is none.
    engine::AudioSource* lazyInitializeSource(engine::GameObject& obj);
    // A new source on `obj` with the model's clip and settings, not playing by itself and not kept as
    // the shared source; with destroyWhenFinished it is removed once it stops playing.
    engine::AudioSource* createAudioSource(engine::GameObject& obj, bool destroyWhenFinished);
};
