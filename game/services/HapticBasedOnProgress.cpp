#include "game/services/HapticBasedOnProgress.h"

PP_REGISTER_TYPE(HapticBasedOnProgress)
