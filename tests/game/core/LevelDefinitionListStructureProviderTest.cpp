/*
 * Exercises a provider that answers level questions from a list built from a template, and a
 * second provider that draws loading levels from such a list. The fixture registers list templates
 * and makes the providers, and the tests then compare what the provider says with the list beneath
 * it. The provider keeps both its list and a level count, so the tests also check when the list is
 * reused and when the count has to be worked out again.
 */
#include "game/core/LevelDefinitionListStructureProvider.h"

#include <gtest/gtest.h>

#include "game/core/LoadingLevelStructureProvider.h"
#include "tests/game/core/LevelSequenceFixture.h"

namespace {

using gametest::numberedLevels;

class LevelDefinitionListStructureProviderTest : public gametest::LevelSequenceFixture {};

TEST_F(LevelDefinitionListStructureProviderTest, MakesItsListOnceUnderItselfAndOwnsItsDefinitions) {
    auto* provider = listProvider(addList("tests/road/t", {{"T1"}, {"T2", true}, {"T3"}, {"T4"}}));
    LevelDefinitionList* list = provider->getLevels();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(provider->getLevels(), list);
    EXPECT_EQ(list->transform().parent(), &provider->transform());
    for (const auto& definition : list->getLevels())
        EXPECT_EQ(definition->structureProvider.get(), provider) << definition->gameObject().name();
    EXPECT_TRUE(log.contains("Initializing level definition list: t(Clone)"));

    EXPECT_EQ(provider->getLevelCount(), 4);
    EXPECT_EQ(provider->getTransitionLevelCount(), 1);
    EXPECT_EQ(provider->getPlayableLevelCount(), 3);
    // T2 is a transition level and shares number 2 with T3, the playable level after it, so T4
    // becomes 3.
    const int playable[] = {1, 2, 2, 3};
    for (int local = 1; local <= 4; ++local)
        EXPECT_EQ(provider->getLocalPlayableLevelIndex(local), playable[local - 1]) << local;
    // Index 6 in a list of four wraps to (6 - 1) % 4 = 1, the second entry, whatever the second
    // argument says.
    EXPECT_EQ(nameOf(provider->getLevelDefinition(6, 3)), "T2") << "the loop count is not used";
    EXPECT_FALSE(provider->shouldSkipLevel(1, 0));
}

TEST_F(LevelDefinitionListStructureProviderTest, DisablingALevelRecountsTheCachedCount) {
    auto* provider = listProvider(addList("tests/road/ten", numberedLevels(10)));
    EXPECT_EQ(provider->getLevelCount(), 10);
    EXPECT_TRUE(provider->disableLevel(4, 0));
    // The value -1 marks the cached count as stale, and the next getLevelCount works it out again
    // from the list.
    EXPECT_EQ(provider->levelCount, -1);
    EXPECT_EQ(provider->getLevelCount(), 9);
    EXPECT_EQ(provider->getPlayableLevelCount(), 9);
}

TEST_F(LevelDefinitionListStructureProviderTest, LoadingLevelsAreTheListsIndexesZeroAndOne) {
    const std::string two = addList("tests/road/two", numberedLevels(2));
    auto* loading = engine::GameObject::create("Loading")->addComponent<LoadingLevelStructureProvider>();
    loading->levelsPrefab = engine::AssetRef<engine::GameObject>(two);
    // The loading level is asked for with index 0, which lies before the first level when the list
    // has more than one. The completion level uses index 1 and is found.
    EXPECT_EQ(loading->getLoadingLevel(), nullptr) << "index 0 of a two-level list";
    EXPECT_EQ(nameOf(loading->getCoupleLevelCompletionLevel()), "L1");

    auto* single = engine::GameObject::create("Loading one")->addComponent<LoadingLevelStructureProvider>();
    single->levelsPrefab = engine::AssetRef<engine::GameObject>(addList("tests/road/one", numberedLevels(1)));
    // A list with one level gives that level for index 0 too, so here a loading level exists.
    EXPECT_EQ(nameOf(single->getLoadingLevel()), "L1");
}

}  // namespace
