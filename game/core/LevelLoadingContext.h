// What a level hands its listeners while it loads: the counted lock. A listener that needs more time takes
// a hold (locked.enable()) during its call and releases the returned handle when done; the level waits at
// its next wait point while any hold is outstanding. Handles keep the lock's count alive, so a hold may be
// released after the context itself is gone.
#pragma once

#include "game/util/CountedFlag.h"

class LevelLoadingContext {
  public:
    LevelLoadingContext() = default;
    LevelLoadingContext(const LevelLoadingContext&) = delete;
    LevelLoadingContext& operator=(const LevelLoadingContext&) = delete;

    CountedFlag locked;
};
