#include "game/core/ProgressProvider.h"

PP_REGISTER_TYPE(ProgressProvider)
