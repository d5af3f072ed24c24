/*
 * Registers the provider type, whose getTransform derived classes must supply.
 */
#include "game/util/TransformProvider.h"

PP_REGISTER_TYPE(TransformProvider)
