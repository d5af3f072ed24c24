/*
 * Registers the type and holds no other code.
 */
#include "game/core/CustomLevel.h"

PP_REGISTER_TYPE(CustomLevel)
