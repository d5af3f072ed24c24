/*
 * Registers MessageFeedback with the engine; showing and hiding are inline in the header.
 */
#include "game/ui/MessageFeedback.h"

PP_REGISTER_TYPE(MessageFeedback)
