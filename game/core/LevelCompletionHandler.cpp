/*
 * Registers the abstract handler type; subclasses decide what follows a success.
 */
#include "game/core/LevelCompletionHandler.h"

PP_REGISTER_TYPE(LevelCompletionHandler)
