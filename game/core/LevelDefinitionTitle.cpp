/*
 * Holds only the type registration of LevelDefinitionTitle, with no logic.
 */
#include "game/core/LevelDefinitionTitle.h"

PP_REGISTER_TYPE(LevelDefinitionTitle)
