/*
 * Registers the EffectModel type with the engine's type system.
 */
#include "game/core/EffectModel.h"

PP_REGISTER_TYPE(EffectModel)
