/*
 * Holds only the type's registration; the interface and its defaults are in the header.
 */
#include "game/core/LevelStructureProvider.h"

PP_REGISTER_TYPE(LevelStructureProvider)
