// 0 while a condition is unmet, 1 without children; otherwise the sum of the children that are not
// ignored divided by the number of every child, ignored ones included.
#pragma once

#include "game/guidepoints/CompositeProgressProvider.h"

class AndProgressProvider : public CompositeProgressProvider {
    PP_TYPE(AndProgressProvider, CompositeProgressProvider)
  public:
    float lastProgress = 0;

    float getProgress() override;
};
