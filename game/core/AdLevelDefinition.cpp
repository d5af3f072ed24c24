/*
 * Registers AdLevelDefinition with the engine's type system; there is nothing else here.
 */
#include "game/core/AdLevelDefinition.h"

PP_REGISTER_TYPE(AdLevelDefinition)
