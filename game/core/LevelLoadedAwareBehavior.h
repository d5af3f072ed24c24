// A level-aware component that initialises once the level's preloading is done.
#pragma once

#include "game/core/LevelLifecycleAwareBehavior.h"

class LevelLoadedAwareBehavior : public LevelLifecycleAwareBehavior {
    PP_TYPE(LevelLoadedAwareBehavior, LevelLifecycleAwareBehavior)
  public:
    LevelLifecycleState getInitializationState() override { return LevelLifecycleState::Loaded; }
    bool forceRegisterOnStart() override { return false; }
};
