#include "game/ui/LevelFailedUI.h"

PP_REGISTER_TYPE(LevelFailedUI)
