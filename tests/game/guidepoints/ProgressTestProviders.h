// A provider with a fixed value for tests of the providers that read others.
#pragma once

#include "game/core/ProgressProvider.h"

namespace gametest {

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    bool ignored = false;
    int reads = 0;
    float getProgress() override {
        ++reads;
        return value;
    }
    bool shouldIgnore() override { return ignored; }
};

}  // namespace gametest
