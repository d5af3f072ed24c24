// The road-sorting HUD's booster buttons; the level HUD shows the panel only while the boosters feature
// flag is on. Outside tutorials, each time the level's board changes the panel hides and schedules
// itself: 30 s later, unless an ad is being recorded, it slides up from anchored y -300 into place over
// 0.5 s when a booster is available. A booster use hides it and schedules it again.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelLoadedAwareBehavior.h"

namespace RoadSort {

class BoosterButton;
class RoadSortBoard;
class RoadSortLevel;

class BoostersPanel : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(BoostersPanel, LevelLoadedAwareBehavior, "RoadSort.BoostersPanel")
  public:
    static constexpr float kShowDelaySeconds = 30;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideFromY = -300;

    engine::Handle<RoadSortLevel> level;
    engine::Vector2 originalPosition;
    std::vector<engine::Handle<BoosterButton>> boosterButtons;

    static void describe(engine::TypeBuilder<BoostersPanel>& t);

    void initialize() override;
    void handleBoardChanged();
    void showPanel();
    void hidePanel() { setChildrenActive(false); }
    void refreshButtons();
    bool isAnyBoosterAvailable();
    void setChildrenActive(bool active);
    void handleButtonUsed(BoosterButton* button);

  private:
    engine::Task schedule();
    engine::TaskHandle scheduleTask_;
};

}  // namespace RoadSort
