/*
 * Holds only the registration that makes the type known to the engine.
 */
#include "game/core/LevelModifier.h"

PP_REGISTER_TYPE(LevelModifier)
