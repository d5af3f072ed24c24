/*
 * Registers the handler type; its empty completion override is in the header.
 */
#include "game/core/NoOpLevelCompletionHandler.h"

PP_REGISTER_TYPE(NoOpLevelCompletionHandler)
