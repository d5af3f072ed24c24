// The field tables of the module's types whose headers have no source file of their own.
#include "game/characters/CharacterModel.h"

PP_TYPE_IMPL(CharacterModel)
