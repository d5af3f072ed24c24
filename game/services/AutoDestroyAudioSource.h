// Removes an audio source once it has finished playing, then itself.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class AutoDestroyAudioSource : public engine::Behaviour {
    PP_TYPE(AutoDestroyAudioSource, engine::Behaviour)
  public:
    engine::Handle<engine::AudioSource> audioSource;

    static void describe(engine::TypeBuilder<AutoDestroyAudioSource>& t) {
        t.field("audioSource", &AutoDestroyAudioSource::audioSource);
    }

  protected:
    void update() override;
};
