// An alert screen whose content and buttons all come from its template.
#pragma once

#include "game/ui/UIManager.h"

class EmergencyAlertUI : public UIManager {
    PP_TYPE(EmergencyAlertUI, UIManager)
};
