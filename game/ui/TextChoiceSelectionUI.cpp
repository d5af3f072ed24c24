/*
 * Registers the two-choice screen's type; its class lives entirely in the header.
 */
#include "game/ui/TextChoiceSelectionUI.h"

PP_REGISTER_TYPE(TextChoiceSelectionUI)
