// The idle-mode screen the level shows while its current board is generated road by road: a button that
// adds the next road and one that adds the next bus stop, each showing how many are left and usable
// while one is.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/UIManager.h"

namespace RoadSort {

class LevelGenerationIterator;
class RoadSortLevel;

class RoadIdleUpgradeButton : public engine::Behaviour {
    PP_TYPE_NAMED(RoadIdleUpgradeButton, engine::Behaviour, "RoadSort.RoadIdleUpgradeButton")
  public:
    engine::Handle<engine::Text> numberText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Button> button;

    static void describe(engine::TypeBuilder<RoadIdleUpgradeButton>& t) {
        t.field("numberText", &RoadIdleUpgradeButton::numberText)
            .field("titleText", &RoadIdleUpgradeButton::titleText)
            .field("button", &RoadIdleUpgradeButton::button);
    }

    void setEnabled(bool enabled) {
        if (engine::Button* b = button.get()) b->interactable = enabled;
    }
    void setNumber(int value) {
        if (engine::Text* text = numberText.get()) text->setText(std::to_string(value));
    }
};

class RoadIdleUI : public UIManager {
    PP_TYPE_NAMED(RoadIdleUI, UIManager, "RoadSort.RoadIdleUI")
  public:
    engine::Handle<RoadSortLevel> level;
    engine::Handle<RoadIdleUpgradeButton> roadButton;
    engine::Handle<RoadIdleUpgradeButton> pedestrianButton;

    static void describe(engine::TypeBuilder<RoadIdleUI>& t) {
        t.field("roadButton", &RoadIdleUI::roadButton)
            .field("pedestrianButton", &RoadIdleUI::pedestrianButton);
    }

    void refreshButtons();
    void handleRoadClick();
    void handleBusStopClick();

  protected:
    void start() override;

  private:
    LevelGenerationIterator* iterator();
};

}  // namespace RoadSort
