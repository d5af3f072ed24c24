/*
 * Holds only the type's registration; subclasses do their work in initialize.
 */
#include "game/core/LevelStartAwareBehavior.h"

PP_REGISTER_TYPE(LevelStartAwareBehavior)
