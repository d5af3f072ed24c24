/*
 * Registers the FeatureFlagDefaults asset type with the engine's type system.
 */
#include "game/core/FeatureFlagDefaults.h"

PP_REGISTER_TYPE(FeatureFlagDefaults)
