// The type information of this module's types whose headers have no source file of their own.
#include "game/grid/BoardPiece.h"
#include "game/grid/JamCharacter.h"
#include "game/grid/JamLevel.h"

PP_TYPE_IMPL(Jam::BoardPiece)
PP_TYPE_IMPL(Jam::Character::JamCharacter)
PP_TYPE_IMPL(Jam::Level::JamLevel)
