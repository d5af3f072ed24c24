/*
 * Holds only the type's registration; generate is an empty override in the header.
 */
#include "game/core/LevelRandomizer.h"

PP_REGISTER_TYPE(LevelRandomizer)
