#include "game/util/WiggleButton.h"

PP_REGISTER_TYPE(WiggleButton)
