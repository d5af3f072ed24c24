/*
 * Registers AdSettings with the type system; its field list stays in the header.
 */
#include "game/core/AdSettings.h"

PP_REGISTER_TYPE(AdSettings)
