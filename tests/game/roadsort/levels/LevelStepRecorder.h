// An analytics helper for the road-level tests that writes each delivered level step as one line:
// "start <step>" or "complete <step>".
#pragma once

#include <string>
#include <vector>

#include "game/core/AnalyticsHelper.h"

namespace RoadSortTesting {

class LevelStepRecorder : public AnalyticsHelper {
    PP_TYPE_INLINE(LevelStepRecorder, AnalyticsHelper)
  public:
    std::vector<std::string> calls;
    void onLevelStepStarted(int, int step) override { calls.push_back("start " + std::to_string(step)); }
    void onLevelStepComplete(int, int step) override { calls.push_back("complete " + std::to_string(step)); }
};

}  // namespace RoadSortTesting
