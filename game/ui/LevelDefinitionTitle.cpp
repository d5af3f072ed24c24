/*
 * Only registers the component type, whose data is declared in the header.
 */
#include "game/ui/LevelDefinitionTitle.h"

PP_REGISTER_TYPE(LevelDefinitionTitle)
