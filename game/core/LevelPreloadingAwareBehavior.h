// A level-aware component that initialises in the level's preloading passes.
#pragma once

#include "game/core/LevelLifecycleAwareBehavior.h"

class LevelPreloadingAwareBehavior : public LevelLifecycleAwareBehavior {
    PP_TYPE(LevelPreloadingAwareBehavior, LevelLifecycleAwareBehavior)
  public:
    LevelLifecycleState getInitializationState() override { return LevelLifecycleState::Preloading; }
    bool forceRegisterOnStart() override { return false; }
};
