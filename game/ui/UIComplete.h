// The level-complete screen. The game manager creates it from PrefabRefs' levelCompleteUi template and sets
// showAdOnStart from the adBeforeWin feature flag.
#pragma once

#include "game/ui/UIManager.h"

class UIComplete : public UIManager {
    PP_TYPE(UIComplete, UIManager)
  public:
    bool showAdOnStart = false;

    static void describe(engine::TypeBuilder<UIComplete>& t) {
        t.field("showAdOnStart", &UIComplete::showAdOnStart);
    }
};
