/*
 * Registers the abstract Validatable, whose validate() each concrete subclass must supply.
 */
#include "game/ui/Validatable.h"

PP_REGISTER_TYPE(Validatable)
