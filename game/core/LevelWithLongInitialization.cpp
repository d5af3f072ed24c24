/*
 * Registers the marker component with the engine's type system; the class is complete in its
 * header.
 */
#include "game/core/LevelWithLongInitialization.h"

PP_REGISTER_TYPE(LevelWithLongInitialization)
