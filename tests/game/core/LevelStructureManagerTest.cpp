/*
 * Checks how the current level number is kept between sessions. The structure reads and changes it
 * through a PersistedInt asset, which writes to the settings store under a prefixed key; tests
 * read that store directly and reopen it to see what reached the disk. The developer's level index
 * has a separate key and must not disturb the progress.
 */
#include "game/core/LevelStructureManager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/ListBasedLevelStructureManager.h"
#include "tests/game/core/LevelSequenceFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

class LevelStructureManagerTest : public gametest::LevelSequenceFixture {
  protected:
    // The asset is assigned after manager() has already called initialize(), which is enough
    // because the index is looked up when it is asked for.
    ListBasedLevelStructureManager* structureWithStoredIndex() {
        content.write("progress/level_index",
                      R"({"type": "PersistedInt", "fields": {"key": "LevelIndex", "defaultValue": 1}})");
        auto* structure = manager({});
        structure->levelIndex = engine::AssetRef<PersistedInt>(std::string("progress/level_index"));
        return structure;
    }
    gametest::TempContent content;
};

TEST_F(LevelStructureManagerTest, TheIndexMovesThroughItsStoredValue) {
    ListBasedLevelStructureManager* structure = structureWithStoredIndex();
    EXPECT_EQ(structure->getLevelIndex(), 1) << "the asset's default";
    EXPECT_TRUE(structure->incrementLevelIndex());
    EXPECT_TRUE(structure->incrementLevelIndex());
    EXPECT_EQ(structure->getLevelIndex(), 3);
    // The asset's key is "LevelIndex"; the stored one has the "PersistedValue:" prefix in front.
    EXPECT_EQ(settings.store().getInt("PersistedValue:LevelIndex"), 3);
    settings.reopen();
    EXPECT_EQ(settings.store().getInt("PersistedValue:LevelIndex"), 3) << "written to disk at each change";
}

TEST_F(LevelStructureManagerTest, ADecrementMarksAReplayUntilTheNextIncrement) {
    ListBasedLevelStructureManager* structure = structureWithStoredIndex();
    structure->incrementLevelIndex();
    // The index goes 1, 2, 1 and then 2 again; the flag is set on the way down and cleared by the
    // next step up.
    structure->decrementLevelIndex();
    EXPECT_EQ(structure->getLevelIndex(), 1);
    EXPECT_TRUE(structure->wasLevelIndexDecrementedSinceLastIncrement);
    structure->incrementLevelIndex();
    EXPECT_FALSE(structure->wasLevelIndexDecrementedSinceLastIncrement);
    EXPECT_EQ(structure->getLevelIndex(), 2);
}

TEST_F(LevelStructureManagerTest, ADeveloperLoadsIndexIsKeptApartFromTheProgress) {
    ListBasedLevelStructureManager* structure = structureWithStoredIndex();
    structure->incrementLevelIndex();
    LevelStructureManager::storeDeveloperLevelIndex(9);
    // The literal is pinned because changing the key would orphan values already stored. It equals
    // the asset's key, and just the prefix keeps 9 and 2 apart.
    EXPECT_EQ(std::string(LevelStructureManager::kDeveloperLevelIndexKey), "LevelIndex") << "a stored key";
    EXPECT_EQ(structure->getLevelIndex(), 2) << "the progress is untouched";
    settings.reopen();
    EXPECT_EQ(settings.store().getInt("LevelIndex"), 9) << "saved";
    EXPECT_EQ(settings.store().getInt("PersistedValue:LevelIndex"), 2);
}

TEST_F(LevelStructureManagerTest, WithoutAnAssetTheIndexIsTheFirstLevel) {
    ListBasedLevelStructureManager* structure = manager({});
    EXPECT_EQ(structure->getLevelIndex(), 1);
    // Returns true although there is nowhere to store a new index, so the result does not prove
    // that the index moved.
    EXPECT_TRUE(structure->incrementLevelIndex());
    EXPECT_EQ(structure->getLevelIndex(), 1);
}

}  // namespace
