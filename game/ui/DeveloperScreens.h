// Developer screens that the feature-flag console opens from its templates: the ad statistics overlay and
// the haptic sensitivity panel. Here they are plain screens.
#pragma once

#include "game/ui/UIManager.h"

class AdManagerDebugUI : public UIManager {
    PP_TYPE(AdManagerDebugUI, UIManager)
};

class HapticSensitivityDebugUI : public UIManager {
    PP_TYPE(HapticSensitivityDebugUI, UIManager)
};
