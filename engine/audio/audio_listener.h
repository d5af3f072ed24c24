// The listener: the master volume (0..1) every source is heard at, and a global pause. Both belong to
// the current engine, like the one ear of its game (a new engine starts at volume 1, not paused); the
// component marks where the listener sits.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Behaviour {
    PP_TYPE(AudioListener, Behaviour)
  public:
    // Clamped to 0..1 (NaN gives 0).
    static float volume();
    static void setVolume(float volume);
    // While paused, sources keep their place and do not advance.
    static bool paused();
    static void setPaused(bool paused);
    // Volume 1, not paused; for tests.
    static void reset();
};

}  // namespace engine
