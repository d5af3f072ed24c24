// The data asset of one unlockable item. The level list registers each item it finds on its levels and
// writes where the item unlocks and over how many levels its progress fills.
#pragma once

#include <string>

#include "engine/content/data_asset.h"

class UnlockableItemModel : public engine::DataAsset {
    PP_TYPE(UnlockableItemModel, engine::DataAsset)
  public:
    std::string itemId;
    // The 0-based position in its level list of the level that carries the item.
    int levelIndexAtWhichItsUnlocked = 0;
    // Levels over which the item's progress fills, 1 to 5.
    int numberOfStepsToUnlock = 0;

    static void describe(engine::TypeBuilder<UnlockableItemModel>& t) {
        t.field("itemId", &UnlockableItemModel::itemId)
            .field("levelIndexAtWhichItsUnlocked", &UnlockableItemModel::levelIndexAtWhichItsUnlocked)
            .field("numberOfStepsToUnlock", &UnlockableItemModel::numberOfStepsToUnlock);
    }
};
