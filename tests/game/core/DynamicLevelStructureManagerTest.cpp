/*
 * Checks how a level index is mapped to a definition: a registration picks a level from the list,
 * and any other index gets the first level. Definitions are shared objects, so getLevel writes the
 * requested index onto them while findLevel only looks.
 */
#include "game/core/DynamicLevelStructureManager.h"

#include <gtest/gtest.h>

#include "tests/game/core/LevelSequenceFixture.h"

namespace {

using gametest::numberedLevels;

class DynamicLevelStructureManagerTest : public gametest::LevelSequenceFixture {};

TEST_F(DynamicLevelStructureManagerTest, TheFirstRegistrationWinsAndOtherIndexesGetTheFirstLevel) {
    auto* structure = engine::GameObject::create("Dynamic")->addComponent<DynamicLevelStructureManager>();
    structure->levels = &listFrom(addList("tests/road/ten", numberedLevels(10)));
    // Index 4 is registered twice, for levels 7 and 2, and the first entry wins. Index 9 leads to
    // level 3.
    structure->registrations = {{7, 4, false}, {2, 4, true}, {3, 9, false}};
    structure->initialize();
    EXPECT_EQ(structure->getMaxLevelIndex(), 100);

    // Indexes 5, 1 and 250 have no registration; 250 is even above the maximum of 100 and still
    // gets L1.
    const std::pair<int, const char*> cases[] = {{4, "L7"}, {9, "L3"}, {5, "L1"}, {1, "L1"}, {250, "L1"}};
    for (const auto& [index, level] : cases) {
        LevelDefinition* definition = structure->getLevel(index);
        ASSERT_NE(definition, nullptr) << index;
        EXPECT_EQ(nameOf(definition), level) << index;
        // Checked inside the loop because L1 is reused: it carries 5, then 1, then 250, and each
        // call overwrites the last.
        EXPECT_EQ(definition->localLevelIndex, index);
        EXPECT_EQ(definition->playableLocalLevelIndex, index);
        EXPECT_EQ(definition->playableGlobalLevelIndex, index);
    }
}

TEST_F(DynamicLevelStructureManagerTest, LookingAheadLeavesTheSharedDefinitionAtThePlayingIndex) {
    auto* structure = engine::GameObject::create("Dynamic")->addComponent<DynamicLevelStructureManager>();
    structure->levels = &listFrom(addList("tests/road/three", numberedLevels(3)));
    LevelDefinition* playing = structure->getLevel(7);
    ASSERT_NE(playing, nullptr);
    // The same object comes back, so writing 8 onto it here would change the level being played.
    EXPECT_EQ(structure->findLevel(8), playing) << "every unregistered index shares the first level";
    EXPECT_EQ(playing->localLevelIndex, 7);
    EXPECT_EQ(playing->playableLocalLevelIndex, 7);
    EXPECT_EQ(playing->playableGlobalLevelIndex, 7);
}

TEST_F(DynamicLevelStructureManagerTest, WithoutALevelListThereIsNoLevel) {
    auto* structure = engine::GameObject::create("Dynamic")->addComponent<DynamicLevelStructureManager>();
    EXPECT_EQ(structure->getLevel(1), nullptr);
    EXPECT_EQ(structure->findLevel(1), nullptr);
    // An empty list must behave like a missing one, as there is no first level to fall back on.
    structure->levels = &listFrom(addList("tests/road/empty", {}));
    EXPECT_EQ(structure->getLevel(1), nullptr);
    EXPECT_EQ(structure->findLevel(1), nullptr);
}

}  // namespace
