// A level-aware component that initialises in the first pass of the level's sequence, before any preloading
// (never on a late registration).
#pragma once

#include "game/core/LevelLifecycleAwareBehavior.h"

class LevelGenerateChildPlaceholdersAwareBehavior : public LevelLifecycleAwareBehavior {
    PP_TYPE(LevelGenerateChildPlaceholdersAwareBehavior, LevelLifecycleAwareBehavior)
  public:
    LevelLifecycleState getInitializationState() override {
        return LevelLifecycleState::GenerateChildPlaceholders;
    }
    bool forceRegisterOnStart() override { return false; }
};
