/*
 * Registers the marker component, whose two described flags both start out false.
 */
#include "game/core/ObjectionableContent.h"

PP_REGISTER_TYPE(ObjectionableContent)
