/*
 * Registers the settings dialog's type; its behaviour comes entirely from UIManager.
 */
#include "game/ui/SettingsDialogUI.h"

PP_REGISTER_TYPE(SettingsDialogUI)
