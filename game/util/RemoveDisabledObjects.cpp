/*
 * Holds just the type's registration, since the header defines generate() empty.
 */
#include "game/util/RemoveDisabledObjects.h"

PP_REGISTER_TYPE(RemoveDisabledObjects)
