/*
 * Registers the provider type; its two lookups are inline calls into the inherited list.
 */
#include "game/core/LoadingLevelStructureProvider.h"

PP_REGISTER_TYPE(LoadingLevelStructureProvider)
