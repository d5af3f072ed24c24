/*
 * Holds only the type's registration; the behaviour is inline in the header.
 */
#include "game/core/LevelLoadedAwareBehavior.h"

PP_REGISTER_TYPE(LevelLoadedAwareBehavior)
