// 1 less the sum of what each child still lacks of 1; it may fall below 0. Conditions are not consulted.
#pragma once

#include "game/guidepoints/CompositeProgressProvider.h"

class AdditiveProgressProvider : public CompositeProgressProvider {
    PP_TYPE(AdditiveProgressProvider, CompositeProgressProvider)
  public:
    float lastProgress = 0;

    float getProgress() override;
};
