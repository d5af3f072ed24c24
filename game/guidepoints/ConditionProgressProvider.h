// A yes/no state as progress: 0 while the condition holds, 1 while it does not.
#pragma once

#include "game/core/ProgressProvider.h"

class ConditionProgressProvider : public ProgressProvider {
    PP_TYPE(ConditionProgressProvider, ProgressProvider)
  public:
    float getProgress() override { return evaluateProgressCondition() ? 0.f : 1.f; }
    virtual bool evaluateProgressCondition() = 0;
};
