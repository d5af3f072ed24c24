/*
 * Registers the marker type, which has no behaviour of its own.
 */
#include "game/ui/ExclamationMarkSprite.h"

PP_REGISTER_TYPE(ExclamationMarkSprite)
