/*
 * Checks how one running level index, counted from 1, is mapped onto the levels of several
 * providers in a row and wraps round after the last. getLevel() also writes the pass and the
 * display number into the definition it returns, whereas findLevel() just looks it up. The tests
 * cover transition levels, disabled providers and removed levels, which change the totals, and the
 * extremes of no levels and the largest int.
 */
#include "game/core/ListBasedLevelStructureManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/core/LevelSequenceFixture.h"

namespace {

using gametest::LevelDescription;
using gametest::numberedLevels;

// A list provider that counts how often the structure asks for its size: the work of one lookup.
class CountingListProvider : public LevelDefinitionListStructureProvider {
  public:
    int getLevelCount() override {
        // Counted before passing the call on, so the provider answers exactly as usual.
        ++countQueries;
        return LevelDefinitionListStructureProvider::getLevelCount();
    }
    int countQueries = 0;
};

class ListBasedLevelStructureManagerTest : public gametest::LevelSequenceFixture {
  protected:
    // Providers of 10 (A1..A10) and 5 (B1..B5) levels.
    ListBasedLevelStructureManager* tenAndFive() {
        first = listProvider(addList("tests/road/a", numberedLevels(10, "A")));
        second = listProvider(addList("tests/road/b", numberedLevels(5, "B")));
        return manager({first, second});
    }
    // Both stay null until tenAndFive() has run; tests use them to look into one provider's own
    // list.
    LevelDefinitionListStructureProvider* first = nullptr;
    LevelDefinitionListStructureProvider* second = nullptr;
};

TEST_F(ListBasedLevelStructureManagerTest, MapsIndexesAcrossProvidersAndLoopsPastTheEnd) {
    ListBasedLevelStructureManager* structure = tenAndFive();
    EXPECT_EQ(structure->levelCount, 15);
    EXPECT_EQ(structure->getMaxLevelIndex(), 15);
    struct Case {
        int index;
        const char* level;
        int loopIndex;
        int display;
    };
    // With 15 levels, index 27 is pass (27 - 1) / 15 = 1 and position (27 - 1) % 15 = 11, the
    // twelfth level, B2. Subtracting 1 first keeps index 15 in pass 0. There are no transition
    // levels, so the display number equals the index.
    const Case cases[] = {
        {1, "A1", 0, 1},   {10, "A10", 0, 10}, {11, "B1", 0, 11}, {12, "B2", 0, 12},
        {15, "B5", 0, 15}, {16, "A1", 1, 16},  {27, "B2", 1, 27}, {31, "A1", 2, 31},
    };
    for (const Case& c : cases) {
        LevelDefinition* definition = structure->getLevel(c.index);
        ASSERT_NE(definition, nullptr) << c.index;
        EXPECT_EQ(nameOf(definition), c.level) << c.index;
        // The definition is shared by all passes and the next getLevel() for it overwrites these
        // fields, so they are checked straight away.
        EXPECT_EQ(definition->loopIndex, c.loopIndex) << c.index;
        EXPECT_EQ(definition->playableGlobalLevelIndex, c.display) << c.index;
    }
    EXPECT_EQ(structure->getLevel(16)->structureProvider.get(), first);
    EXPECT_EQ(structure->getLevel(12)->structureProvider.get(), second);
    for (int none : {0, -1})
        EXPECT_EQ(structure->getLevel(none), nullptr) << none;
}

TEST_F(ListBasedLevelStructureManagerTest, LookingAheadFindsTheSameLevelAndLeavesTheHandedOutOneAlone) {
    ListBasedLevelStructureManager* structure = tenAndFive();
    LevelDefinition* playing = structure->getLevel(3);
    ASSERT_NE(playing, nullptr);
    // Index 18 is the same definition one pass on: a look at it must not move the playing level's pass.
    LevelDefinition* ahead = structure->findLevel(18);
    EXPECT_EQ(ahead, playing);
    // A lookup that wrote its result would have left pass 1 and display number 18 here.
    EXPECT_EQ(playing->loopIndex, 0);
    EXPECT_EQ(playing->playableGlobalLevelIndex, 3);
    for (int index : {1, 11, 16, 0, -1})
        EXPECT_EQ(structure->findLevel(index), structure->getLevel(index)) << index;
}

TEST_F(ListBasedLevelStructureManagerTest, LoopCountsFollowTheTotal) {
    ListBasedLevelStructureManager* structure = tenAndFive();
    const std::tuple<int, bool, int> cases[] = {{1, false, 0}, {15, false, 0}, {16, true, 1}, {31, true, 2}};
    for (const auto& [index, looped, loops] : cases) {
        EXPECT_EQ(structure->isLevelsLooped(index), looped) << index;
        EXPECT_EQ(structure->getLoopCount(index), loops) << index;
    }
    // With no levels there is no total to divide by, so the answers are fixed: not looped, no
    // loops.
    auto* empty = manager({});
    EXPECT_FALSE(empty->isLevelsLooped(3));
    EXPECT_EQ(empty->getLoopCount(3), 0);
}

TEST_F(ListBasedLevelStructureManagerTest, ATransitionLevelSharesItsDisplayNumber) {
    auto* provider = listProvider(addList("tests/road/t", {{"T1"}, {"T2", true}, {"T3"}}));
    auto* structure = manager({provider, listProvider(addList("tests/road/after", numberedLevels(2, "N")))});
    EXPECT_EQ(structure->transitionLevelCount, 1);
    // The order is T1, T2, T3, N1, N2. T2 is the transition level: it shows 2 but does not use the
    // number up, so T3 shows 2 as well.
    const int expected[] = {1, 2, 2, 3, 4};
    for (int index = 1; index <= 5; ++index)
        EXPECT_EQ(structure->getLevel(index)->playableGlobalLevelIndex, expected[index - 1]) << index;
    // One pass uses up four display numbers, so T1 shows 4 + 1 = 5 on its second visit.
    EXPECT_EQ(structure->getLevel(6)->playableGlobalLevelIndex, 5) << "the second pass counts on";
}

TEST_F(ListBasedLevelStructureManagerTest, ADisabledSingleProviderPassesItsIndexOn) {
    auto* single = singleProvider(addDefinition("tests/road/bonus"));
    single->disabled = true;
    auto* list = listProvider(addList("tests/road/a", numberedLevels(3, "A")));
    auto* structure = manager({single, list});
    EXPECT_EQ(structure->levelCount, 3);
    EXPECT_EQ(nameOf(structure->getLevel(1)), "A1");

    single->disabled = false;
    // Run again so that the structure takes in the enabled provider; the single level then holds
    // index 1 and A1 moves from 1 to 2.
    structure->initialize();
    LevelDefinition* bonus = structure->getLevel(1);
    EXPECT_EQ(bonus, single->levelDefinitionInstance.get());
    // The comparison above would also hold if both sides were null.
    EXPECT_NE(bonus, nullptr);
    EXPECT_EQ(nameOf(structure->getLevel(2)), "A1");
}

TEST_F(ListBasedLevelStructureManagerTest, DisablingLevelsRemovesThemAsCollectedAndRecountsTheStructure) {
    // Both orders must remove L3 and L5, because the indexes refer to the list as it was before
    // the call. Removing one at a time would make L6 the fifth level once L3 was gone. Each turn
    // builds its own list, since disabling changes it.
    for (const std::vector<int>& indexes : {std::vector<int>{3, 5}, std::vector<int>{5, 3}}) {
        auto* list = listProvider(addList("tests/road/ten", numberedLevels(10)));
        auto* structure = manager({list});
        structure->disableLevels(indexes);
        EXPECT_EQ(namesOf(list->getLevels()->getLevels()),
                  (std::vector<std::string>{"L1", "L2", "L4", "L6", "L7", "L8", "L9", "L10"}));
        // The maximum index and the looping follow the eight levels that are left.
        EXPECT_EQ(structure->getMaxLevelIndex(), 8);
        EXPECT_TRUE(structure->isLevelsLooped(9));
        EXPECT_EQ(nameOf(structure->getLevel(9)), "L1");
        EXPECT_EQ(structure->getLevel(9)->loopIndex, 1);
        engine::destroy(&list->gameObject());
        engine::destroy(&structure->gameObject());
    }
}

TEST_F(ListBasedLevelStructureManagerTest, DisablingALevelOfASecondProviderOrPastTheEnd) {
    ListBasedLevelStructureManager* structure = tenAndFive();
    // Index 12 is past the first ten levels, so it means the second provider's second level, B2.
    structure->disableLevels({12});
    EXPECT_EQ(namesOf(second->getLevels()->getLevels()), (std::vector<std::string>{"B1", "B3", "B4", "B5"}));
    // (16 - 1) % 14 = 1 is the second position, A2. The wrap uses the total after the first
    // removal; with the old 15 it would have hit A1.
    structure->disableLevels({16});
    // Fourteen levels are left: index 16 wraps to the second.
    EXPECT_EQ(namesOf(first->getLevels()->getLevels())[1], "A3");
    EXPECT_EQ(structure->levelCount, 13);
}

TEST_F(ListBasedLevelStructureManagerTest, ProvidersWithoutLevelsGiveNoneAtOnce) {
    // One provider has a list with no levels, the other a path with no template. Neither adds to
    // the total, and a lookup must return null rather than go round in search of a level.
    auto* empty =
        manager({listProvider(addList("tests/road/empty", {})), listProvider("tests/road/missing")});
    EXPECT_EQ(empty->levelCount, 0);
    EXPECT_EQ(empty->getLevel(1), nullptr);
    empty->disableLevels({1, 2});
    EXPECT_EQ(manager({})->getLevel(1), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "holds no LevelDefinitionList"));
}

TEST_F(ListBasedLevelStructureManagerTest, AnIndexAtTheIntLimitWrapsByRemainder) {
    ListBasedLevelStructureManager* structure = tenAndFive();
    constexpr int kMax = std::numeric_limits<int>::max();
    // 2147483647 = 143165576 passes of 15, then the 7th level.
    LevelDefinition* definition = structure->getLevel(kMax);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(nameOf(definition), "A7");
    EXPECT_EQ(definition->loopIndex, 143165576);
    EXPECT_EQ(definition->playableGlobalLevelIndex, kMax);
    EXPECT_EQ(structure->getLoopCount(kMax), 143165576);
    // Six indexes earlier is the first level of the same pass: 2147483641 = 143165576 * 15 + 1.
    EXPECT_EQ(nameOf(structure->getLevel(kMax - 6)), "A1");

    // The passes before it are skipped by remainder, not walked one by one.
    auto* counting = engine::GameObject::create("Counting")->addComponent<CountingListProvider>();
    // Reuses the template that tenAndFive() registered, so that call has to come first.
    counting->levelsPrefab = engine::AssetRef<engine::GameObject>(std::string("tests/road/a"));
    ListBasedLevelStructureManager* counted = manager({counting});
    // Building the structure already asks for sizes; the reset leaves just the queries of the
    // lookup below.
    counting->countQueries = 0;
    EXPECT_EQ(nameOf(counted->getLevel(kMax)), "A7");  // 214748364 passes of 10, then the 7th
    // The limit is a small constant that does not depend on the index; walking the passes would
    // take millions of queries.
    EXPECT_LE(counting->countQueries, 3);

    // Disabling at the far end reaches the same level the index names.
    structure->disableLevels({kMax});
    EXPECT_EQ(namesOf(first->getLevels()->getLevels()),
              (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6", "A8", "A9", "A10"}));
}

}  // namespace
