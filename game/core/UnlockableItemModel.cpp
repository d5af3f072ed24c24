/*
 * Derives the readable name from itemId alone; localizedDisplayName plays no part in it.
 */
#include "game/core/UnlockableItemModel.h"

#include "game/util/StringUtils.h"

std::string UnlockableItemModel::ItemDisplayName() const {
    return StringUtils::nicifyVariableName(itemId);
}
