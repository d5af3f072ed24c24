/*
 * Invokes the registration macro for PrefRefs, which has no fields to describe.
 */
#include "game/core/PrefRefs.h"

PP_REGISTER_TYPE(PrefRefs)
