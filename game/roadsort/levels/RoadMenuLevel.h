// The globe level shown between city levels. It sends no analytics and shows no common level HUD: the
// globe screen is its interface. It lights the globe and looks at it in perspective.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/Level.h"

namespace RoadSort {

class RoadMenuUI;

class RoadMenuLevel : public Level {
    PP_TYPE_NAMED(RoadMenuLevel, Level, "RoadSort.RoadMenuLevel")
  public:
    // The globe screen it made.
    engine::Handle<RoadMenuUI> menuUi;

    bool shouldAvoidSendingAnalytics() override { return true; }
    bool isRoadMenuLevel() const override { return true; }
    // The registry's globe screen, under the level.
    void createLevelUi() override;

  protected:
    void start() override;
};

}  // namespace RoadSort
