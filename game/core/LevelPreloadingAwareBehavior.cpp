/*
 * Holds only the type's registration; the state it waits for is set in the header.
 */
#include "game/core/LevelPreloadingAwareBehavior.h"

PP_REGISTER_TYPE(LevelPreloadingAwareBehavior)
