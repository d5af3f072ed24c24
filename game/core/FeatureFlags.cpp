#include "game/core/FeatureFlags.h"

PP_REGISTER_TYPE(FeatureFlags)
