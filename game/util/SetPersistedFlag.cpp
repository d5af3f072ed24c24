/*
 * Holds only the type registration; the behaviour is inline in the header.
 */
#include "game/util/SetPersistedFlag.h"

PP_REGISTER_TYPE(SetPersistedFlag)
