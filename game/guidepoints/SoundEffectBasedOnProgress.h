// A sound that plays only as far as the level's progress allows: a progress listener reports 1 - progress,
// and the sound plays while its position, as a fraction of the clip (times `scale`), is below the last
// report, pausing there until the value grows. Without a provider it does nothing.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioSource;
}

class ProgressListener;
class ProgressProvider;
class SoundModel;

class SoundEffectBasedOnProgress : public engine::Behaviour {
    PP_TYPE(SoundEffectBasedOnProgress, engine::Behaviour)
  public:
    engine::AssetRef<SoundModel> soundModel;
    engine::Handle<ProgressProvider> progressProvider;
    float scale = 1;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<ProgressListener> progressListener;
    bool audioPlaying = false;
    float normalizedTimeScale = 1;
    float lastProgress = 0;

    static void describe(engine::TypeBuilder<SoundEffectBasedOnProgress>& t);

    void onProgressChange(float progress) { lastProgress = progress; }
    void setAudioPlaying(bool playing);

  protected:
    void start() override;
    void update() override;
};
