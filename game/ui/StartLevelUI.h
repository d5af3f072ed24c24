// The screen in front of a level that waits for the play button; play starts the level it belongs to and
// leaves, once.
#pragma once

#include "game/ui/UIManager.h"

class StartLevelUI : public UIManager {
    PP_TYPE(StartLevelUI, UIManager)
  public:
    static void describe(engine::TypeBuilder<StartLevelUI>& t) {
        t.operation("handlePlayClick", &StartLevelUI::handlePlayClick);
    }

    void handlePlayClick();
};
