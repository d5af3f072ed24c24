/*
 * Holds only the type registration; the lookup is inline in the header.
 */
#include "game/util/SpecificTransformProvider.h"

PP_REGISTER_TYPE(SpecificTransformProvider)
