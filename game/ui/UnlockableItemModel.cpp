/*
 * Holds just the type registration of UnlockableItemModel, without any logic.
 */
#include "game/ui/UnlockableItemModel.h"

PP_REGISTER_TYPE(UnlockableItemModel)
