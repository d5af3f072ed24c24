// Implemented by everything that a level steps through its life cycle (see
// Level::registerLevelLoadingListener).
#pragma once

#include "game/core/LevelLifecycleState.h"

class LevelLoadingContext;

class LevelLifecycleListener {
  public:
    virtual ~LevelLifecycleListener() = default;
    virtual void handleLevelLifecycleStateChange(LevelLoadingContext& context, LevelLifecycleState state) = 0;
};
