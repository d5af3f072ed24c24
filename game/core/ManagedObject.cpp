/*
 * Registers the asset base type; its load and unload forwarding is inline in the header.
 */
#include "game/core/ManagedObject.h"

PP_REGISTER_TYPE(ManagedObject)
