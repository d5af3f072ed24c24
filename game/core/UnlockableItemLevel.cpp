#include "game/core/UnlockableItemLevel.h"

PP_REGISTER_TYPE(UnlockableItemLevel)
