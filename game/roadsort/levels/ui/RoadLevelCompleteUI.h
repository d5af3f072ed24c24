// The road-sorting level-complete screen: a city level shows the city's name over it, and continue hands
// over to the road-sorting level, which moves the camera and goes on to the next tutorial or the globe.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/text.h"
#include "game/ui/LevelCompleteUI.h"

namespace RoadSort {

class RoadLevelCompleteUI : public LevelCompleteUI {
    PP_TYPE_NAMED(RoadLevelCompleteUI, LevelCompleteUI, "RoadSort.RoadLevelCompleteUI")
  public:
    // The label of the city title; hidden until a title is shown.
    engine::Handle<engine::Text> cityTitle;

    static void describe(engine::TypeBuilder<RoadLevelCompleteUI>& t) {
        t.field("cityTitle", &RoadLevelCompleteUI::cityTitle);
    }

    // Shows `title` in the city title label after `delay` seconds.
    void showCityTitle(const std::string& title, float delay);
    // Whether a city title waits for its delay to pass.
    bool isCityTitlePending() const { return titleTask_.isRunning(); }
    // The road-sorting level continues itself; any other level advances as usual.
    void advance() override;

  private:
    engine::Task doShowCityTitle(std::string title, float delay);
    engine::TaskHandle titleTask_;
};

}  // namespace RoadSort
