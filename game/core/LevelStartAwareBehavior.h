// A level-aware component that initialises when the level starts, after its HUD exists.
#pragma once

#include "game/core/LevelLifecycleAwareBehavior.h"

class LevelStartAwareBehavior : public LevelLifecycleAwareBehavior {
    PP_TYPE(LevelStartAwareBehavior, LevelLifecycleAwareBehavior)
  public:
    LevelLifecycleState getInitializationState() override { return LevelLifecycleState::Started; }
    bool forceRegisterOnStart() override { return true; }
};
