#include "game/core/StarPanel.h"

PP_REGISTER_TYPE(StarPanel)
