// The globe level shown between city levels. It sends no analytics and shows no common level HUD: the
// globe screen is its interface.
#pragma once

#include "game/core/Level.h"

namespace RoadSort {

class RoadMenuLevel : public Level {
    PP_TYPE_NAMED(RoadMenuLevel, Level, "RoadSort.RoadMenuLevel")
  public:
    bool shouldAvoidSendingAnalytics() override { return true; }
    void createLevelUi() override {}
};

}  // namespace RoadSort
