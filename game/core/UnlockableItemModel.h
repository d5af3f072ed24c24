// The data asset of one unlockable item. The level list registers each item it finds on its levels and
// writes where the item unlocks and over how many levels its progress fills.
//
// The item's picture is a sprite or a live render of its model (`progressionRender`, a template whose root
// carries the render component); the complete screen's progress panel shows one step of its progress per
// won level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/localization/localized_string.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

class LevelDefinition;
class UnlockableItemLevel;

class UnlockableItemModel : public engine::DataAsset {
    PP_TYPE(UnlockableItemModel, engine::DataAsset)
  public:
    std::string itemId;
    // The 0-based position in its level list of the level that carries the item.
    int levelIndexAtWhichItsUnlocked = 0;
    // Levels over which the item's progress fills, 1 to 5.
    int numberOfStepsToUnlock = 0;
    engine::AssetRef<engine::GameObject> itemPrefab;
    engine::AssetRef<engine::GameObject> optionalProgressionCirclePrefab;
    engine::LocalizedString localizedDisplayName;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // None for an item shown by its sprite only.
    engine::AssetRef<engine::GameObject> progressionRender;
    std::shared_ptr<engine::Sprite> progressionSprite;

    static void describe(engine::TypeBuilder<UnlockableItemModel>& t) {
        t.field("itemId", &UnlockableItemModel::itemId)
            .field("levelIndexAtWhichItsUnlocked", &UnlockableItemModel::levelIndexAtWhichItsUnlocked)
            .field("numberOfStepsToUnlock", &UnlockableItemModel::numberOfStepsToUnlock)
            .field("itemPrefab", &UnlockableItemModel::itemPrefab)
            .field("optionalProgressionCirclePrefab", &UnlockableItemModel::optionalProgressionCirclePrefab)
            .field("localizedDisplayName", &UnlockableItemModel::localizedDisplayName)
            .field("sprites", &UnlockableItemModel::sprites)
            .field("progressionRender", &UnlockableItemModel::progressionRender)
            .field("progressionSprite", &UnlockableItemModel::progressionSprite);
    }

    const std::string& ItemId() const { return itemId; }
    // The id made readable ("goldenCrown" -> "Golden Crown").
    std::string ItemDisplayName() const;
    const engine::AssetRef<engine::GameObject>& ItemPrefab() const { return itemPrefab; }
    // The roll-up steps from 0 % to 100 %; a stored or authored count of 0 or less counts as 1.
    int stepsToUnlock() const { return numberOfStepsToUnlock < 1 ? 1 : numberOfStepsToUnlock; }

    virtual void awakeLevelDefinition(LevelDefinition*, UnlockableItemLevel*) {}
    virtual void startLevelDefinition(LevelDefinition*, UnlockableItemLevel*) {}
    virtual void handleUnlocked() {}
};
