/*
 * Registers the EffectModel data asset type with the engine's type system.
 */
#include "game/util/EffectModel.h"

PP_REGISTER_TYPE(EffectModel)
