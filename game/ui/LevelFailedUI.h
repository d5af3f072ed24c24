// The level-failed screen, created by the game manager from PrefabRefs' levelFailUi template. Retry
// restarts the level without a restart event; skip reports the level skipped and completed and advances.
// The skip button shows from the second failure of the run on.
#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "game/core/GameScreen.h"
#include "game/ui/UIManager.h"

class LevelFailedUI : public UIManager, public LevelFailedScreen {
    PP_TYPE(LevelFailedUI, UIManager)
  public:
    engine::Handle<engine::Button> skipButton;

    static void describe(engine::TypeBuilder<LevelFailedUI>& t) {
        t.field("skipButton", &LevelFailedUI::skipButton);
    }

  protected:
    void start() override;
};
