#include "game/core/GameManager.h"

PP_REGISTER_TYPE(GameManager)
