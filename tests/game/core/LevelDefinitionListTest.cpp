/*
 * Pins down how a level list collects its definitions, numbers them, registers unlockable items
 * and answers lookups by index. Each test registers a list template, makes a list from it and
 * reads the result. The list is built by initialize or on the first getLevels, and the built
 * result is then reused unless it is empty. Lookup indexes and the level numbers count from one,
 * while item positions and the logged listings count from zero, so the two must be kept apart when
 * changing expectations.
 */
#include "game/core/LevelDefinitionList.h"

#include <gtest/gtest.h>

#include "game/core/FeatureFlags.h"
#include "game/core/Level.h"
#include "game/core/UnlockableItemModel.h"
#include "tests/game/core/LevelSequenceFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

using gametest::LevelDescription;
using gametest::numberedLevels;

class LevelDefinitionListTest : public gametest::LevelSequenceFixture {};

TEST_F(LevelDefinitionListTest, NumbersLevelsAndATransitionLevelSharesTheNextPlayableNumber) {
    LevelDefinitionList& list = listFrom(addList("tests/road/abcd", {{"A"}, {"B", true}, {"C"}, {"D"}}));
    list.initialize();
    const auto& levels = list.getLevels();
    ASSERT_EQ(levels.size(), 4u);
    const int local[] = {1, 2, 3, 4};
    // B is a transition level, so it does not use up a number: B and C both get 2, and D follows
    // with 3.
    const int playable[] = {1, 2, 2, 3};
    for (size_t k = 0; k < levels.size(); ++k) {
        EXPECT_EQ(levels[k]->localLevelIndex, local[k]) << k;
        EXPECT_EQ(levels[k]->playableLocalLevelIndex, playable[k]) << k;
    }
    EXPECT_EQ(list.getTransitionLevelCount(), 1);
    EXPECT_TRUE(log.contains("Initializing level definition list: abcd(Clone)"));
}

TEST_F(LevelDefinitionListTest, CollectsActiveDefinitionsOfItsObjectAndDirectChildrenOnly) {
    const std::string path = "tests/road/nested";
    engine::Resources::registerTemplateFactory(path, [](engine::GameObject& root) {
        root.addComponent<LevelDefinitionList>();
        engine::GameObject::create("First", &root.transform())->addComponent<LevelDefinition>();
        engine::GameObject* off = engine::GameObject::create("Off", &root.transform());
        off->addComponent<LevelDefinition>();
        // Switched off after its definition was added, so the component exists and is left out
        // only because its object is inactive.
        off->setActive(false);
        engine::GameObject* group = engine::GameObject::create("Group", &root.transform());
        // Two levels below the root. Its absence from the result shows that the search stops at
        // direct children.
        engine::GameObject::create("Grandchild", &group->transform())->addComponent<LevelDefinition>();
        engine::GameObject::create("Last", &root.transform())->addComponent<LevelDefinition>();
    });
    LevelDefinitionList& list = listFrom(path);
    EXPECT_EQ(namesOf(list.getLevels()), (std::vector<std::string>{"First", "Last"}));
    // The factory is registered outside the fixture, so it has to be removed by hand or it would
    // remain for later tests.
    engine::Resources::unregisterTemplateFactory(path);
}

TEST_F(LevelDefinitionListTest, RegistersItemsAfterTheFirstWithTheLevelsSinceThePreviousOneCappedAtFive) {
    gametest::TempContent content;
    // The item paths must lead to loadable content, because the list resolves them to models that
    // the test reads back.
    for (const char* item : {"items/first", "items/third", "items/fourth", "items/far"})
        content.write(item, R"({"type": "UnlockableItemModel", "fields": {}})");
    std::vector<LevelDescription> levels = numberedLevels(18);
    levels[0].item = "items/first";
    levels[3].item = "items/third";
    levels[4].item = "items/fourth";
    levels[17].item = "items/far";
    LevelDefinitionList& list = listFrom(addList("tests/road/items", levels));
    // Called for its effect: building the list is what fills unlockableItems.
    list.getLevels();

    ASSERT_EQ(list.unlockableItems.size(), 3u) << "the item on the first level is not registered";
    struct Expected {
        const char* path;
        int unlockedAt;
        int steps;
    };
    // The unlock positions count from zero. The steps are the distance to the previous item: 3 - 0
    // = 3, then 4 - 3 = 1, then 17 - 4 = 13, which is capped at 5. The item on the first level is
    // not registered, yet the distance for the next one is still counted from position 0.
    const Expected expected[] = {{"items/third", 3, 3}, {"items/fourth", 4, 1}, {"items/far", 17, 5}};
    for (size_t k = 0; k < 3; ++k) {
        UnlockableItemModel* item = list.unlockableItems[k].get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->resourcePath(), expected[k].path);
        EXPECT_EQ(item->levelIndexAtWhichItsUnlocked, expected[k].unlockedAt) << expected[k].path;
        EXPECT_EQ(item->numberOfStepsToUnlock, expected[k].steps) << expected[k].path;
    }
}

TEST_F(LevelDefinitionListTest, DropsTheLevelsTheFlagsExcludeByTheirCollectedPositions) {
    // Created inactive so that the defaults are replaced before the flags component wakes. The
    // exclusions are set after that and before the list is built.
    engine::GameObject* object = engine::GameObject::createInactive("FeatureFlags");
    auto* flags = object->addComponent<FeatureFlags>();
    flags->defaults = {};
    object->setActive(true);
    flags->excludedLevels = {2, 5};

    LevelDefinitionList& list = listFrom(addList("tests/road/ten", numberedLevels(10)));
    // The positions 2 and 5 refer to the list as collected, so L2 and L5 go. If 5 were applied
    // after L2 had been taken out, L6 would be dropped instead.
    EXPECT_EQ(namesOf(list.getLevels()),
              (std::vector<std::string>{"L1", "L3", "L4", "L6", "L7", "L8", "L9", "L10"}));
    EXPECT_EQ(list.getLevels()[1]->localLevelIndex, 2) << "numbered after the removal";
}

TEST_F(LevelDefinitionListTest, LookupWrapsPastTheEndOrGivesTheLastLevel) {
    LevelDefinitionList& wrapping = listFrom(addList("tests/road/ten", numberedLevels(10)));
    // The last argument selects clamping: indexes past the end then give the last level instead of
    // starting over.
    LevelDefinitionList& clamped = listFrom(addList("tests/road/ten_last", numberedLevels(10), true));
    LevelDefinitionList& single = listFrom(addList("tests/road/one", numberedLevels(1)));
    struct Case {
        LevelDefinitionList* list;
        int index;
        const char* level;
    };
    // Wrapping takes (index - 1) % count, so 23 in a list of ten gives 22 % 10 = 2, the third
    // level. Indexes 0 and -4 fall below the first level and give none. A single-level list
    // answers 0 and 7 alike with its only level.
    const Case cases[] = {
        {&wrapping, 1, "L1"},   {&wrapping, 10, "L10"},  {&wrapping, 11, "L1"}, {&wrapping, 23, "L3"},
        {&wrapping, 0, "none"}, {&wrapping, -4, "none"}, {&clamped, 11, "L10"}, {&clamped, 40, "L10"},
        {&clamped, 3, "L3"},    {&single, 0, "L1"},      {&single, 7, "L1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(c.list->getLevelDefinition(c.index)), c.level)
            << c.list->gameObject().name() << " index " << c.index;
}

// The result is (index - 1) % count, counted from zero: 11 gives 10 % 10 = 0 and 15 gives 14 % 10
// = 4. The remainder keeps the sign of the dividend, so index 0 gives -1 and callers must expect a
// negative value. An empty list has no count to divide by and gives index - 1, here 5 - 1 = 4.
TEST_F(LevelDefinitionListTest, LocalIndexIsTheTruncatedRemainder) {
    LevelDefinitionList& list = listFrom(addList("tests/road/ten", numberedLevels(10)));
    LevelDefinitionList& empty = listFrom(addList("tests/road/empty", {}));
    list.getLevels();
    EXPECT_EQ(list.getLocalLevelIndex(1), 0);
    EXPECT_EQ(list.getLocalLevelIndex(11), 0);
    EXPECT_EQ(list.getLocalLevelIndex(15), 4);
    EXPECT_EQ(list.getLocalLevelIndex(0), -1);
    EXPECT_EQ(empty.getLocalLevelIndex(5), 4);
}

TEST_F(LevelDefinitionListTest, GetLevelGivesTheTemplateOfTheDefinition) {
    const std::string levelPath = "tests/road/level_a";
    engine::Resources::registerTemplateFactory(levelPath,
                                               [](engine::GameObject& root) { root.addComponent<Level>(); });
    LevelDefinitionList& list = listFrom(addList("tests/road/two", numberedLevels(2)));
    list.getLevelDefinition(1)->levelPrefabPath = levelPath;
    Level* prefab = list.getLevel(1);
    ASSERT_NE(prefab, nullptr);
    // The path lookup identifies the template itself, so getLevel hands out the shared template
    // and not a fresh instance. Changes made to it would reach later instances.
    EXPECT_EQ(engine::Resources::pathOf(&prefab->gameObject()), levelPath);
    EXPECT_EQ(list.getLevel(2), nullptr) << "a definition without a template path";
    engine::Resources::unregisterTemplateFactory(levelPath);
}

TEST_F(LevelDefinitionListTest, DisablingALevelDeactivatesItAndARebuildLeavesItOut) {
    LevelDefinitionList& list = listFrom(addList("tests/road/five", numberedLevels(5)));
    // Fetched before the call, because afterwards index 3 finds L4.
    LevelDefinition* third = list.getLevelDefinition(3);
    list.disableLevel(3);
    EXPECT_FALSE(third->gameObject().activeSelf());
    EXPECT_EQ(namesOf(list.getLevels()), (std::vector<std::string>{"L1", "L2", "L4", "L5"}));
    // Four levels are left, so 5 is the first index past the end. Disabling does not wrap as
    // lookup does: otherwise 5 would switch off L1.
    for (int outside : {0, 5, -1})
        list.disableLevel(outside);
    EXPECT_EQ(list.getLevelCount(), 4);
    // The rebuild collects definitions afresh, and L3 stays out because its object was made
    // inactive, not merely removed from the built list.
    list.initialize();
    EXPECT_EQ(namesOf(list.getLevels()), (std::vector<std::string>{"L1", "L2", "L4", "L5"}));
}

// An empty result does not count as built. That is why a definition added after two calls is still
// picked up, while a filled list would be reused as it stands.
TEST_F(LevelDefinitionListTest, AnEmptySequenceIsBuiltAgainOnEveryCall) {
    LevelDefinitionList& list = listFrom(addList("tests/road/empty", {}));
    EXPECT_TRUE(list.getLevels().empty());
    EXPECT_EQ(list.getLevelDefinition(1), nullptr);
    engine::GameObject::create("Late", &list.transform())->addComponent<LevelDefinition>();
    EXPECT_EQ(namesOf(list.getLevels()), (std::vector<std::string>{"Late"}));
}

TEST_F(LevelDefinitionListTest, SetLevelOrderStoresTheOrderAndLogsBothListings) {
    LevelDefinitionList& list = listFrom(addList("tests/road/three", numberedLevels(3)));
    list.setLevelOrder({1, 0, 2});
    // The order is only stored. Lookup goes on using the collected order, so both listings read
    // the same and index 1 still gives L1, although the order puts entry 1 first.
    EXPECT_EQ(list.levelOrder, (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(log.contains("Original level order:\n0. L1\n1. L2\n2. L3"));
    EXPECT_TRUE(log.contains("Overriding level order:\n0. L1\n1. L2\n2. L3"))
        << "the lookup ignores the order";
    EXPECT_EQ(nameOf(list.getLevelDefinition(1)), "L1");
}

}  // namespace
