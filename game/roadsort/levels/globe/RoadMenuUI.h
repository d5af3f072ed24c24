// The globe menu's screen, made by the globe level in place of the common level HUD: its Play button
// stays hidden until the menu's reveal has ended.
#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "game/ui/UIManager.h"

namespace RoadSort {

class RoadMenuUI : public UIManager {
    PP_TYPE_NAMED(RoadMenuUI, UIManager, "RoadSort.RoadMenuUI")
  public:
    engine::Handle<engine::Button> playButton;

    static void describe(engine::TypeBuilder<RoadMenuUI>& t) {
        t.field("playButton", &RoadMenuUI::playButton);
    }

    void showPlayButton();
    bool isPlayButtonShown() const;
    // While the screen takes input: stops taking it and loads the level at the stored index.
    void handlePlayButtonClick();
    // Opens the game's settings screen.
    void handleSettingsClick();
    // Developer button: deletes every stored setting. Does nothing outside a developer build; whether it
    // deleted.
    bool debugResetAllPrefs();

  protected:
    void awake() override;
};

}  // namespace RoadSort
