/*
 * Registers ColorTypeRegistry; its lookup and wake-up code is in the header.
 */
#include "game/core/ColorTypeRegistry.h"

PP_REGISTER_TYPE(ColorTypeRegistry)
