/*
 * Registers the handler type; its default startGame, inline, does nothing.
 */
#include "game/core/GameStartHandler.h"

PP_REGISTER_TYPE(GameStartHandler)
