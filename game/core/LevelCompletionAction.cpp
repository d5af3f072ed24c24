/*
 * Registers the abstract action type; subclasses supply the work done at finish.
 */
#include "game/core/LevelCompletionAction.h"

PP_REGISTER_TYPE(LevelCompletionAction)
