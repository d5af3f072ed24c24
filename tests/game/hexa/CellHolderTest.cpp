/*
 * Checks the holder that offers three pieces at a time: how they are drawn or copied from stacks
 * on the board, how they appear, when they are replaced, and how they go back to the pool. The
 * random source and the probability are set directly where a test needs repeatable results. Stacks
 * are placed on a level 1 board from SetUp, and refills go through clearCellHolder and then
 * createNextPiece, because the new pieces join whatever the list still holds.
 */
#include "game/hexa/CellHolder.h"

#include <set>

#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using Hexa::CellHolder;
using Hexa::ColumnData;
using Hexa::HexaColumn;

class CellHolderTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        content.write("levels/map_1", record(flowerCells()));
        buildLevel(1);
    }
    std::vector<ColumnData> groupsOf(size_t slot) const {
        return holder->hexaColumnList[slot]->currentHexaColumnData.columnDataList;
    }
    // Works out what a stack should look like when copied at probability 1: {5, 6} is clamped to
    // {5, 4}, for example. The result goes through the holder's own normalize, so the expectation
    // follows that function. The groups are taken by value, which leaves the caller's list
    // unchanged.
    static std::vector<ColumnData> copied(std::vector<ColumnData> groups) {
        for (ColumnData& g : groups)
            g.columnValue = std::clamp(g.columnValue, 2, 4);
        return CellHolder::normalize(groups);
    }
};

// Over many seeds: three pieces at x -3, 0, 3, each one group (2 to 7 cells) or two groups of different
// colours (2 or 3 cells under 2 to 4), colours 1 to 8.
TEST_F(CellHolderTest, TheFirstPiecesHaveOneOrTwoRandomGroups) {
    // Gathers the group counts seen over 40 seeds and three slots, 120 pieces in all, to show at
    // the end that both kinds turned up.
    std::set<size_t> groupCounts;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        holder->random = engine::Random(seed);
        holder->shuffleHolder();
        // An assertion that stops the test, because the slots are indexed right below.
        ASSERT_EQ(holder->hexaColumnList.size(), 3u);
        for (size_t slot = 0; slot < 3; ++slot) {
            HexaColumn* piece = holder->hexaColumnList[slot].get();
            EXPECT_EQ(piece->transform().parent(), &holder->transform());
            // The slot becomes a float before 1 is taken away; as an unsigned number, 0 - 1 would
            // wrap round instead of giving x = -3.
            EXPECT_EQ(piece->positionInHoler, (engine::Vector3{(float(slot) - 1) * 3, 0, 0}));
            EXPECT_EQ(piece->cellHoder.get(), holder);
            const auto groups = groupsOf(slot);
            groupCounts.insert(groups.size());
            ASSERT_TRUE(groups.size() == 1 || groups.size() == 2);
            for (const ColumnData& g : groups) {
                EXPECT_GE(g.colorID, 1);
                EXPECT_LE(g.colorID, 8);
            }
            // Both kinds span the same totals: two groups hold from 2 + 2 = 4 to 3 + 4 = 7 cells,
            // and a lone group is held to the same 4 to 7.
            if (groups.size() == 2) {
                EXPECT_NE(groups[0].colorID, groups[1].colorID);
                EXPECT_TRUE(groups[0].columnValue == 2 || groups[0].columnValue == 3);
                EXPECT_GE(groups[1].columnValue, 2);
                EXPECT_LE(groups[1].columnValue, 4);
            } else {
                EXPECT_GE(groups[0].columnValue, 4);
                EXPECT_LE(groups[0].columnValue, 7);
            }
        }
    }
    EXPECT_EQ(groupCounts, (std::set<size_t>{1, 2})) << "both kinds occur";
}

TEST_F(CellHolderTest, ThePiecesAppearOneAfterAnother) {
    holder->initHolder();
    auto shown = [&] {
        int n = 0;
        for (const auto& p : holder->hexaColumnList)
            n += p->gameObject().activeSelf();
        return n;
    };
    // The pieces are in the list at once but inactive. The first shows after one step and each
    // further wait of 0.15 s brings one more.
    EXPECT_EQ(shown(), 0);
    step();
    EXPECT_EQ(shown(), 1);
    EXPECT_LT(holder->hexaColumnList[0]->transform().localScale().x, 1.f) << "grows from 0.5";
    runSeconds(0.15f);
    EXPECT_EQ(shown(), 2);
    runSeconds(0.15f);
    EXPECT_EQ(shown(), 3);
    runSeconds(0.2f);
    for (const auto& p : holder->hexaColumnList)
        EXPECT_EQ(p->transform().localScale(), engine::Vector3::one());
}

TEST_F(CellHolderTest, TheLevelsDifficultySetsTheBias) {
    struct Case {
        const char* difficulty;
        CellHolder::DIFFICULT_LEVEL level;
        float probability;
    };
    int level = 1;
    // The difficulty text goes into the record as it stands, hence the inner quotes, and both
    // names and a bare number must be understood. The probabilities are exact in binary, so they
    // can be compared with EXPECT_EQ.
    for (const Case& c : {Case{"\"Easy\"", CellHolder::DIFFICULT_LEVEL::EASY, 0.75f},
                          Case{"\"Medium\"", CellHolder::DIFFICULT_LEVEL::MEDIUM, 0.5f},
                          Case{"2", CellHolder::DIFFICULT_LEVEL::HARD, 0.25f}}) {
        // Counting up first makes the cases use maps 2 to 4, which leaves the map_1 of SetUp
        // alone.
        ++level;
        content.write("levels/map_" + std::to_string(level), record(flowerCells(), 30, c.difficulty));
        generator->clearMap();
        buildLevel(level);
        controller->initBoardController();
        EXPECT_EQ(holder->currentDifficult, c.level) << c.difficulty;
        EXPECT_EQ(holder->probabilityValue, c.probability) << c.difficulty;
    }
}

// With two stacks on the board, slots 0 and 1 copy stacks 0 and 1 (kept wholly at probability 1, counts
// clamped to 2..4) and slot 2 is random.
TEST_F(CellHolderTest, ARefillCopiesThePlacedStacksInOrderWhileThereAreFew) {
    holder->initHolder();
    holder->probabilityValue = 1;
    placeStack(boardCell(0, 0), {{3, 9}, {5, 1}});
    placeStack(boardCell(1, 0), {{6, 2}, {7, 3}, {6, 4}});
    // Without this the old pieces would stay in front in the list, and slots 0 to 2 would not be
    // the refilled ones.
    holder->clearCellHolder();
    holder->createNextPiece();
    ASSERT_EQ(holder->hexaColumnList.size(), 3u);
    EXPECT_EQ(groupsOf(0), (std::vector<ColumnData>{{3, 4}, {5, 2}})) << "9 becomes 4, 1 becomes 2";
    // Colour 6 appears twice but not in neighbouring groups, so the copy keeps three separate
    // groups.
    EXPECT_EQ(groupsOf(1), (std::vector<ColumnData>{{6, 2}, {7, 3}, {6, 4}}));
    EXPECT_LE(groupsOf(2).size(), 2u);
}

TEST_F(CellHolderTest, ARefillCopiesRandomStacksWhenThereAreMany) {
    holder->initHolder();
    holder->probabilityValue = 1;
    // Five stacks for three slots. They stay different from one another after clamping, so a piece
    // can match just one of them.
    const std::vector<std::vector<ColumnData>> placed = {
        {{1, 2}}, {{2, 3}}, {{3, 4}, {4, 2}}, {{5, 6}}, {{6, 2}, {7, 2}, {8, 2}}};
    const std::vector<std::pair<int, int>> at = {{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}};
    for (size_t k = 0; k < placed.size(); ++k)
        placeStack(boardCell(at[k].first, at[k].second), placed[k]);
    std::set<size_t> chosen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        holder->random = engine::Random(seed);
        holder->clearCellHolder();
        holder->createNextPiece();
        for (size_t slot = 0; slot < 3; ++slot) {
            // Starts one past the last index to mean that no stack matched, which the assertion
            // below turns into a failure.
            size_t match = placed.size();
            for (size_t k = 0; k < placed.size(); ++k)
                if (groupsOf(slot) == copied(placed[k])) match = k;
            ASSERT_LT(match, placed.size()) << "slot " << slot << " copies a placed stack";
            chosen.insert(match);
        }
    }
    // 20 seeds with three slots give 60 picks, and each of the five stacks must be among them.
    EXPECT_EQ(chosen.size(), placed.size()) << "any stack may be copied";
}

// At a lower probability the copied groups sometimes take new counts and colours.
TEST_F(CellHolderTest, AHardLevelChangesCopiedGroupsMoreOften) {
    placeStack(boardCell(0, 0), {{3, 3}, {5, 3}});
    // Counts how many of 50 refills copy the only placed stack unchanged into slot 0. Each run
    // starts from the same seed, so the runs differ in probability alone. Both groups have 3
    // cells, inside the 2 to 4 clamp, so clamping never counts as a change.
    auto kept = [&](float probability) {
        holder->random = engine::Random(11);
        holder->probabilityValue = probability;
        int same = 0;
        for (int k = 0; k < 50; ++k) {
            holder->clearCellHolder();
            holder->createNextPiece();
            same += groupsOf(0) == (std::vector<ColumnData>{{3, 3}, {5, 3}});
        }
        return same;
    };
    const int easy = kept(0.75f);
    const int hard = kept(0.25f);
    EXPECT_GT(easy, hard);
    EXPECT_EQ(kept(1.f), 50);
}

TEST_F(CellHolderTest, TheThirdPlacedPieceBringsThreeNewOnes) {
    holder->initHolder();
    // Each call counts one slot as used: 3, 2, 1, and the third call refills and sets the count
    // back to 3. No piece is really taken out here, so the list grows to 3 + 3 = 6.
    holder->checkPiecesInHolder();
    holder->checkPiecesInHolder();
    EXPECT_EQ(holder->currentSlots, 1);
    EXPECT_EQ(holder->hexaColumnList.size(), 3u);
    holder->checkPiecesInHolder();
    EXPECT_EQ(holder->currentSlots, 3);
    EXPECT_EQ(holder->hexaColumnList.size(), 6u) << "the placed pieces leave the list when dropped";
}

// The shuffle cool-down: 1 s, the fill running from 1 to 0; a shuffle during it still makes new pieces
// and starts it again.
TEST_F(CellHolderTest, AShuffleDuringTheCoolDownMakesNewPiecesAndRestartsIt) {
    // The button and its image are attached before initHolder, since that call already starts the
    // cool-down.
    engine::GameObject* buttonObject = engine::GameObject::create("Shuffle");
    holder->shuffleBtn = buttonObject->addComponent<engine::Button>();
    holder->shuffleBtnSpr = buttonObject->addComponent<engine::Image>();
    holder->initHolder();
    EXPECT_TRUE(holder->isShuffling);
    EXPECT_FALSE(holder->shuffleBtn->interactable);
    runSeconds(0.5f);
    // The tolerance leaves room for the cool-down moving in whole steps.
    EXPECT_NEAR(holder->shuffleBtnSpr->fillAmount(), 0.5f, 0.06f);
    // A copy of the list, because the shuffle replaces its contents and the old pieces are still
    // needed below.
    const auto before = holder->hexaColumnList;
    holder->shuffleHolder();
    ASSERT_EQ(holder->hexaColumnList.size(), 3u);
    EXPECT_EQ(holder->shuffleBtnSpr->fillAmount(), 1.f);
    for (const auto& old : before)
        EXPECT_EQ(old->transform().parent(), &holder->transform())
            << "reused from the pool, first in first out";
    // This is 1.3 s after the first cool-down began, past its end, but only 0.8 s into the second.
    // The next 0.3 s bring the second to 1.1 s and so past its end.
    runSeconds(0.8f);
    EXPECT_TRUE(holder->isShuffling) << "restarted, not ended by the first cool-down";
    EXPECT_FALSE(holder->shuffleBtn->interactable);
    runSeconds(0.3f);
    EXPECT_FALSE(holder->isShuffling);
    EXPECT_TRUE(holder->shuffleBtn->interactable);
    EXPECT_NEAR(holder->shuffleBtnSpr->fillAmount(), 0.f, 1e-5f);
}

// Clearing twice, or clearing before the pieces appeared, never lets one object out twice.
TEST_F(CellHolderTest, ClearingTwiceNeverHandsAnObjectOutTwice) {
    holder->initHolder();
    holder->clearCellHolder();
    EXPECT_TRUE(holder->hexaColumnList.empty());
    // Long enough for all three pieces to have appeared, so an appearance still pending after the
    // clear would show up here.
    runSeconds(0.5f);
    for (const auto& pooled : pool->hexaColumnPools)
        EXPECT_FALSE(pooled->gameObject().activeSelf()) << "a piece cleared before it appeared stays pooled";
    holder->clearCellHolder();
    std::set<HexaColumn*> handedOut;
    // Nothing is returned between the calls, so an object pooled twice would come out twice and
    // its second insert would fail.
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(handedOut.insert(pool->getHexaColumn()).second);
}

}  // namespace
