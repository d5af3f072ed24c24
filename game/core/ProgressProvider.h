// Base of every progress provider: a level component that reports a progress value, normally 0 to 1
// (callers clamp). Whether 1 means done or untouched is each subclass's own sense.
#pragma once

#include "game/core/LevelStartAwareBehavior.h"

class ProgressProvider : public LevelStartAwareBehavior {
    PP_TYPE(ProgressProvider, LevelStartAwareBehavior)
  public:
    virtual float getProgress() = 0;
};
