// Sounds that run while their component is enabled (or, with onlyWhenTouchMoving, while the finger moves),
// on an audio source made when the component starts and stopped when it is destroyed.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/scene/handle.h"
#include "game/core/DoWhileEnabled.h"
#include "game/services/SoundModel.h"

// Plays `sound` and pauses it while the activity is paused. A pitch or volume above 0 replaces the
// model's own.
class PlaySoundWhileEnabled : public DoWhileEnabled {
    PP_TYPE(PlaySoundWhileEnabled, DoWhileEnabled)
  public:
    engine::AssetRef<SoundModel> sound;
    engine::Handle<engine::AudioSource> source;
    float pitch = 0;
    float volume = 0;
    bool createDedicatedGameObjectUnderLevel = false;

    static void describe(engine::TypeBuilder<PlaySoundWhileEnabled>& t);

  protected:
    void start() override;
    void onDestroy() override;
    void setPaused(bool b) override;
};

// Keeps `sound` playing at volumeWhenEnabled while the activity runs and at volumeWhenDisabled while it
// is paused.
class SetSoundVolumeWhileEnabled : public DoWhileEnabled {
    PP_TYPE(SetSoundVolumeWhileEnabled, DoWhileEnabled)
  public:
    engine::AssetRef<SoundModel> sound;
    engine::Handle<engine::AudioSource> source;
    float volumeWhenEnabled = 1;
    float volumeWhenDisabled = 0;

    static void describe(engine::TypeBuilder<SetSoundVolumeWhileEnabled>& t);

  protected:
    void start() override;
    void onDestroy() override;
    void setPaused(bool b) override;
};
