// The settings dialog screen.
#pragma once

#include "game/ui/UIManager.h"

class SettingsDialogUI : public UIManager {
    PP_TYPE(SettingsDialogUI, UIManager)
};
