#include "game/core/ContinueButtonBehavior.h"

PP_REGISTER_TYPE(ContinueButtonBehavior)
