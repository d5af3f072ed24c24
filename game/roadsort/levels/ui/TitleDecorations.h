// The moving decorations of the road screens' titles. The level-complete title panel breathes its wing
// (x scale 1.05 and back), grows its ribbon in (x scale from half, elastic) and bobs it 5 units up and
// down; the game title bobs its image 8 units. Both turn their rotating images by 30 degrees a second
// about their own z axis. The loops run until their objects go.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace RoadSort {

class LevelCompleteTitlePanel : public engine::Behaviour {
    PP_TYPE_NAMED(LevelCompleteTitlePanel, engine::Behaviour, "RoadSort.LevelCompleteTitlePanel")
  public:
    static constexpr float kDegreesPerSecond = 30;

    engine::Handle<engine::Image> wing;
    std::vector<engine::Handle<engine::Image>> rotatingImages;
    engine::Handle<engine::Image> ribbon;
    bool scaleInRibbon = true;

    static void describe(engine::TypeBuilder<LevelCompleteTitlePanel>& t) {
        t.field("wing", &LevelCompleteTitlePanel::wing)
            .field("rotatingImages", &LevelCompleteTitlePanel::rotatingImages)
            .field("ribbon", &LevelCompleteTitlePanel::ribbon)
            .field("scaleInRibbon", &LevelCompleteTitlePanel::scaleInRibbon);
    }

  protected:
    void start() override;
    void update() override;
};

class GameTitle : public engine::Behaviour {
    PP_TYPE_NAMED(GameTitle, engine::Behaviour, "RoadSort.GameTitle")
  public:
    engine::Handle<engine::Image> titleImage;
    std::vector<engine::Handle<engine::Image>> rotatingImages;

    static void describe(engine::TypeBuilder<GameTitle>& t) {
        t.field("titleImage", &GameTitle::titleImage).field("rotatingImages", &GameTitle::rotatingImages);
    }

  protected:
    void start() override;
    void update() override;
};

}  // namespace RoadSort
