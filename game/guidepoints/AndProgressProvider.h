// 0 while a condition is unmet; otherwise the mean progress of the children that are not ignored (1 when
// there is none).
#pragma once

#include "game/guidepoints/CompositeProgressProvider.h"

class AndProgressProvider : public CompositeProgressProvider {
    PP_TYPE(AndProgressProvider, CompositeProgressProvider)
  public:
    float getProgress() override;
};
