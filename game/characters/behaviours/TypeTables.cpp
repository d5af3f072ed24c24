// The type information of this module's types whose headers have no source file of their own.
#include "game/characters/behaviours/PinAnimatorBone.h"

PP_TYPE_IMPL(PinAnimatorBone)
