/*
 * Holds just the marker's registration with the engine's type system.
 */
#include "game/ui/StopInputManagerTouch.h"

PP_REGISTER_TYPE(StopInputManagerTouch)
