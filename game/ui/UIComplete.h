// Base of every level-complete screen. The game manager creates it from PrefabRefs' levelCompleteUi
// template and sets showAdOnStart from the adBeforeWin feature flag; advancing passes an ad request only
// when showAdOnStart is clear and allowShowingAdOnEnd is set.
#pragma once

#include "game/ui/UIManager.h"

class UIComplete : public UIManager, public LevelCompleteScreen {
    PP_TYPE(UIComplete, UIManager)
  public:
    bool showAdOnStart = false;
    bool allowShowingAdOnEnd = true;

    void setShowAdOnStart(bool show) override { showAdOnStart = show; }

    static void describe(engine::TypeBuilder<UIComplete>& t) {
        t.field("showAdOnStart", &UIComplete::showAdOnStart)
            .field("allowShowingAdOnEnd", &UIComplete::allowShowingAdOnEnd);
    }
};
