/*
 * Checks how a short string of characters is turned into a new level order. Each character stands
 * for a zero-based position and each pair for one move, from the first position to the second.
 * configureLevelOrder() decodes the string and the moves go into the list's levelOrder, while
 * performLevelOrderSwap() takes ready-made pairs. Both refuse the whole request if one position is
 * unusable, and levelOrder then stays empty.
 */
#include "game/core/LevelOrderConfigurator.h"

#include <gtest/gtest.h>

#include "tests/game/core/LevelSequenceFixture.h"

namespace {

using gametest::numberedLevels;

class LevelOrderConfiguratorTest : public gametest::LevelSequenceFixture {
  protected:
    LevelDefinitionList& tenLevels() { return listFrom(addList("tests/road/ten", numberedLevels(10))); }
};

TEST_F(LevelOrderConfiguratorTest, DecodesTheSwapAlphabet) {
    // The cases sit on the edges of the ranges. Digits and the seven characters from ':' to '@'
    // form one run, character code plus 4: '0' is 48 and gives 52, '@' is 64 and gives 68.
    const std::pair<char, int> cases[] = {{'A', 0},  {'Z', 25}, {'a', 26}, {'z', 51}, {'0', 52}, {'9', 61},
                                          {':', 62}, {'@', 68}, {'!', -1}, {'[', -1}, {' ', -1}, {'~', -1}};
    for (const auto& [ascii, position] : cases)
        EXPECT_EQ(LevelOrderConfigurator::asciiToLevelIndex(ascii), position) << "'" << ascii << "'";
}

TEST_F(LevelOrderConfiguratorTest, APairMovesAnEntryRatherThanExchangingIt) {
    LevelDefinitionList& list = tenLevels();
    LevelOrderConfigurator::configureLevelOrder(list, "AB");
    EXPECT_EQ(list.levelOrder, (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(log.contains("Configuring level order for hash: AB"));
    EXPECT_TRUE(log.contains("Performing level swap. From 0 to 1 (item: 0)"));

    // Starts again from the natural order, not from the result of "AB". Exchanging entries instead
    // of moving them would give 2 1 3 0 at the front.
    LevelOrderConfigurator::configureLevelOrder(list, "ADCA");
    EXPECT_EQ(list.levelOrder, (std::vector<int>{3, 1, 2, 0, 4, 5, 6, 7, 8, 9}))
        << "0 moved to 3 gives 1 2 3 0, then the entry at 2 (3) moves to the front";
}

TEST_F(LevelOrderConfiguratorTest, RejectedStringsApplyNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    // "ABC" fails for its odd length; "ABC!" and "ABKA" begin with a valid pair that must not be
    // applied either. K is position 10, one past the end of ten levels.
    const Case cases[] = {
        {"ABC", "Unrecognized level order swap string! ABC"},
        {"A!", "Unrecognized level order swap indexes! A!"},
        {"ABC!", "Unrecognized level order swap indexes! ABC!"},
        // Positions past a list of ten: the move would take an entry that does not exist.
        {"AZ", "Unrecognized level order swap indexes! AZ"},
        {"ABKA", "Unrecognized level order swap indexes! ABKA"},
    };
    LevelDefinitionList& list = tenLevels();
    for (const Case& c : cases) {
        // The list and the log are shared by the cases, so old messages must go before the next
        // check.
        log.clear();
        LevelOrderConfigurator::configureLevelOrder(list, c.text);
        EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, c.error)) << c.text;
        EXPECT_FALSE(log.contains("Performing level swap")) << c.text;
        EXPECT_TRUE(list.levelOrder.empty()) << c.text;
    }
}

TEST_F(LevelOrderConfiguratorTest, TheLastPositionOfTheListIsAccepted) {
    LevelDefinitionList& list = tenLevels();
    // J is position 9, the last of ten.
    LevelOrderConfigurator::configureLevelOrder(list, "AJ");
    EXPECT_EQ(list.levelOrder, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST_F(LevelOrderConfiguratorTest, AnEmptyStringGivesNoSwapsAndNoOrder) {
    LevelDefinitionList& list = tenLevels();
    LevelOrderConfigurator::configureLevelOrder(list, "");
    EXPECT_TRUE(list.levelOrder.empty());
    EXPECT_FALSE(log.contains("Original level order:"));
}

TEST_F(LevelOrderConfiguratorTest, DirectSwapsOutsideTheListAreRefusedWhole) {
    LevelDefinitionList& list = tenLevels();
    // Position 10 is one past the end. The pairs skip the decoding here, so the range check has to
    // hold for direct calls too, and the valid 0>1 is dropped along with the bad pair.
    LevelOrderConfigurator::performLevelOrderSwap({{0, 1}, {2, 10}}, list);
    EXPECT_TRUE(
        log.containsLevel(engine::LogLevel::Error, "Unrecognized level order swap indexes! 0>1, 2>10"));
    EXPECT_TRUE(list.levelOrder.empty());
}

}  // namespace
