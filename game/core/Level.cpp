#include "game/core/Level.h"

PP_REGISTER_TYPE(Level)
