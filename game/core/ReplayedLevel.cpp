/*
 * Invokes the registration macro for ReplayedLevel, a marker without data.
 */
#include "game/core/ReplayedLevel.h"

PP_REGISTER_TYPE(ReplayedLevel)
