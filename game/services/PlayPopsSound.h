// Plays "Pops" when it starts, after `delay` seconds, unless some pops component started less than 1.25 s
// of game time before: every start moves the shared time stamp, whether it played or not.
#pragma once

#include "engine/scene/component.h"

class PlayPopsSound : public engine::Behaviour {
    PP_TYPE(PlayPopsSound, engine::Behaviour)
  public:
    static constexpr float kCooldown = 1.25f;
    static inline float lastTimePopsPlayed = 0;

    float delay = 0;

    static void describe(engine::TypeBuilder<PlayPopsSound>& t) { t.field("delay", &PlayPopsSound::delay); }

  protected:
    void start() override;
};
