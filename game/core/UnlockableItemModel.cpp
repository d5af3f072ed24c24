#include "game/core/UnlockableItemModel.h"

PP_REGISTER_TYPE(UnlockableItemModel)
