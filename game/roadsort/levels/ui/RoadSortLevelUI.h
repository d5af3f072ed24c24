// The road-sorting level HUD: the common HUD (with the booster panel as its boostersPanel) plus the city
// title the city intro shows, the solve button (shown while the showSolveButton flag is on) and the
// developer buttons (shown only in a developer build while the debugButtons flag is on).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/text.h"
#include "game/ui/LevelUI.h"

namespace RoadSort {

class RoadSortLevel;

class RoadSortLevelUI : public LevelUI {
    PP_TYPE_NAMED(RoadSortLevelUI, LevelUI, "RoadSort.RoadSortLevelUI")
  public:
    // Typed in and out by a typewriter on the same object when there is one.
    engine::Handle<engine::Text> cityTitleText;
    engine::Handle<engine::GameObject> solveButton;
    std::vector<engine::Handle<engine::GameObject>> debugButtons;

    static void describe(engine::TypeBuilder<RoadSortLevelUI>& t);

    // Shows `title`; after `duration` seconds the typewriter takes it away (the label stays active).
    void showCityTitle(const std::string& title, float duration);
    // Developer buttons: erase the shortest road, solve the board, finish the level.
    void handleGenerateClick();
    void handleSolveBoardClick();
    void handleSolveLevelClick();

  protected:
    void start() override;

  private:
    RoadSortLevel* roadLevel();
    engine::Task hideCityTitleAfter(float duration);
    engine::TaskHandle titleTask_;
};

}  // namespace RoadSort
