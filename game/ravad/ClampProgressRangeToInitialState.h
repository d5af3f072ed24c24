// Rescales another provider so that wherever it first stood below 0.9 counts as 0: reads 0 until the
// wrapped provider first reads below 0.9, takes that reading as its baseline, then answers
// (value - baseline) / (1 - baseline), 0 below the baseline and not clamped above.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class ClampProgressRangeToInitialState : public ProgressProvider {
    PP_TYPE(ClampProgressRangeToInitialState, ProgressProvider)
  public:
    static constexpr float kBaselineCeiling = 0.9f;

    engine::Handle<ProgressProvider> progressProvider;
    bool initialized = false;
    float originalProgress = 0;

    static void describe(engine::TypeBuilder<ClampProgressRangeToInitialState>& t);

    void initialize() override {}
    float getProgress() override;
};
