/*
 * Registers the transition text's type; its class lives entirely in the header.
 */
#include "game/ui/TextTransitionUI.h"

PP_REGISTER_TYPE(TextTransitionUI)
