/*
 * Invokes the registration macro for PrefabPlaceholderModel; its fields are described in the
 * header.
 */
#include "game/core/PrefabPlaceholderModel.h"

PP_REGISTER_TYPE(PrefabPlaceholderModel)
