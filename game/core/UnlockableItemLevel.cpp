/*
 * Passes the level definition on the same object, along with this component, to the unlockable
 * item at awake and again at start. Without an item both do nothing, and the item's hooks are
 * empty unless a derived item overrides them.
 */
#include "game/core/UnlockableItemLevel.h"

#include "engine/scene/game_object.h"
#include "game/core/LevelDefinition.h"

void UnlockableItemLevel::awake() {
    if (UnlockableItemModel* item = unlockableItem.get())
        item->awakeLevelDefinition(gameObject().getComponent<LevelDefinition>(), this);
}

void UnlockableItemLevel::start() {
    if (UnlockableItemModel* item = unlockableItem.get())
        item->startLevelDefinition(gameObject().getComponent<LevelDefinition>(), this);
}
