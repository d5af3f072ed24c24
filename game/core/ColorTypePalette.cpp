/*
 * Registers ColorTypePalette, under its Common namespace, with the type system.
 */
#include "game/core/ColorTypePalette.h"

PP_REGISTER_TYPE(Common::ColorTypePalette)
