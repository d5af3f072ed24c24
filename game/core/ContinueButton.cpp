#include "game/core/ContinueButton.h"

PP_REGISTER_TYPE(ContinueButton)
