// The level-failed screen, created by the game manager from PrefabRefs' levelFailUi template.
#pragma once

#include "game/ui/UIManager.h"

class LevelFailedUI : public UIManager {
    PP_TYPE(LevelFailedUI, UIManager)
};
