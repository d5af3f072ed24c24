// 0 while a condition is unmet; otherwise the largest of 0 and the children's values.
#pragma once

#include "game/guidepoints/CompositeProgressProvider.h"

class OrProgressProvider : public CompositeProgressProvider {
    PP_TYPE(OrProgressProvider, CompositeProgressProvider)
  public:
    float lastProgress = 0;

    float getProgress() override;
};
