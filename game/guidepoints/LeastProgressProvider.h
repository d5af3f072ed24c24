// The smallest of 1 and the values of the children that are not ignored; conditions are not consulted.
#pragma once

#include "game/guidepoints/CompositeProgressProvider.h"

class LeastProgressProvider : public CompositeProgressProvider {
    PP_TYPE(LeastProgressProvider, CompositeProgressProvider)
  public:
    float lastProgress = 0;

    float getProgress() override;
};
