// The type information of this module's types whose headers have no source file of their own.
#include "engine/render/asset.h"

PP_TYPE_IMPL(engine::SharedAsset)
