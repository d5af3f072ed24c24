// The type information of this module's types whose headers have no source file of their own.
#include "game/kit/DeveloperBuildOnly.h"

PP_TYPE_IMPL(DeveloperBuildOnly)
