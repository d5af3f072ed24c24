// The type information of this module's types whose headers have no source file of their own.
#include "game/hexa/HexaGameHost.h"
#include "game/hexa/HexaPrefRefs.h"

PP_TYPE_IMPL(Hexa::HexaPrefRefs)
PP_TYPE_IMPL(HexaGameHost)
