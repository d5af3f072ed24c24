/*
 * Holds only the type's registration; its two overrides are in the header.
 */
#include "game/core/LevelPostStartAwareBehavior.h"

PP_REGISTER_TYPE(LevelPostStartAwareBehavior)
