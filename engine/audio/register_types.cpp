/*
 * Adds the audio clip, listener and source types to the type registry, after the scene types have
 * been registered.
 */
#include "engine/audio/register_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerAudioTypes() {
    registerSceneTypes();
    TypeRegistry::add<AudioClip>();
    TypeRegistry::add<AudioListener>();
    TypeRegistry::add<AudioSource>();
}

}  // namespace engine
