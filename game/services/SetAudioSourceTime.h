// Seeks an audio source when it starts: its play position is tweened to `time` over `duration` seconds.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class SetAudioSourceTime : public engine::Behaviour {
    PP_TYPE(SetAudioSourceTime, engine::Behaviour)
  public:
    float time = 0;
    engine::Handle<engine::AudioSource> audioSource;
    float duration = 1;

    static void describe(engine::TypeBuilder<SetAudioSourceTime>& t) {
        t.field("time", &SetAudioSourceTime::time)
            .field("audioSource", &SetAudioSourceTime::audioSource)
            .field("duration", &SetAudioSourceTime::duration);
    }

  protected:
    void start() override;
};
