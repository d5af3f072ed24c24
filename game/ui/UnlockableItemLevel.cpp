/*
 * Registers the type UnlockableItemLevel and defines nothing else.
 */
#include "game/ui/UnlockableItemLevel.h"

PP_REGISTER_TYPE(UnlockableItemLevel)
