// A holder of music clips and the source that plays them; level content reads it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class MusicTrack : public engine::Behaviour {
    PP_TYPE(MusicTrack, engine::Behaviour)
  public:
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<engine::AssetRef<engine::AudioClip>> clips;

    static void describe(engine::TypeBuilder<MusicTrack>& t) {
        t.field("audioSource", &MusicTrack::audioSource).field("clips", &MusicTrack::clips);
    }
};
