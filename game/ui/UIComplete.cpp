/*
 * Only registers the type, as its behaviour is inline in the header.
 */
#include "game/ui/UIComplete.h"

PP_REGISTER_TYPE(UIComplete)
