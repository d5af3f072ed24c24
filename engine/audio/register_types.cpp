#include "engine/audio/register_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerAudioTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerSceneTypes();
    TypeRegistry::add<AudioClip>();
    TypeRegistry::add<AudioListener>();
    TypeRegistry::add<AudioSource>();
}

}  // namespace engine
