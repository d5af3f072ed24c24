// Continuous haptics that follow a level's progress. A strong preset played by VibrationManager switches
// every active one in the level off, and is held back while a progress haptic has just played.
#pragma once

#include "engine/scene/component.h"

class HapticBasedOnProgress : public engine::Behaviour {
    PP_TYPE(HapticBasedOnProgress, engine::Behaviour)
  public:
    // Game time of the last progress haptic.
    static inline float lastTimestamp = 0;
};
