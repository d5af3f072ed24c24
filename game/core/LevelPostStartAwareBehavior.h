// A level-aware component that initialises one frame after the level started.
#pragma once

#include "game/core/LevelLifecycleAwareBehavior.h"

class LevelPostStartAwareBehavior : public LevelLifecycleAwareBehavior {
    PP_TYPE(LevelPostStartAwareBehavior, LevelLifecycleAwareBehavior)
  public:
    LevelLifecycleState getInitializationState() override { return LevelLifecycleState::PostStart; }
    bool forceRegisterOnStart() override { return false; }
};
