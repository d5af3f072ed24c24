/*
 * Registers the field-less marker component with the engine's type system.
 */
#include "game/core/ForceWasContinueButtonUsed.h"

PP_REGISTER_TYPE(ForceWasContinueButtonUsed)
