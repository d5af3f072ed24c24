// An abstract provider kept for the content's type names; nothing derives from it.
#pragma once

#include "game/core/ProgressProvider.h"

class BoundingBoxProgressProvider : public ProgressProvider {
    PP_TYPE(BoundingBoxProgressProvider, ProgressProvider)
};
