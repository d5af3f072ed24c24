#include "game/hexa/BoardGenerator.h"

#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using engine::Vector3;

class BoardGeneratorTest : public hexatest::HexaBoardTest {};

TEST_F(BoardGeneratorTest, CellsStandOnTheHexGridWithOddColumnsHalfARowUp) {
    generator->xtileDistance = 0.866f;
    generator->ztileDistance = 1.f;
    content.write("levels/map_1", record(cell(0, 0) + "," + cell(0, 1) + "," + cell(0, -1) + "," +
                                         cell(2, 0) + "," + cell(-1, -3)));
    buildLevel(1);
    struct Case {
        int row, col;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{0, 0, {0, 0, 0}}, Case{0, 1, {0.866f, 0, 0.5f}}, Case{0, -1, {-0.866f, 0, 0.5f}},
          Case{2, 0, {0, 0, 2}}, Case{-1, -3, {-3 * 0.866f, 0, -0.5f}}}) {
        Hexa::BottomCell* at = boardCell(c.row, c.col);
        ASSERT_TRUE(at) << c.row << "," << c.col;
        EXPECT_EQ(at->transform().parent(), &generator->transform());
        const Vector3 p = at->transform().localPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
        ASSERT_TRUE(at->hexaColumn);
        EXPECT_FALSE(at->hexaColumn->hasCells());
        EXPECT_EQ(at->hexaColumn->currentBottomCell.get(), at);
    }
    EXPECT_EQ(generator->bottomCellList.size(), 5u);
    EXPECT_EQ(generator->widthOfMap, 3);
    EXPECT_EQ(generator->heighOfMap, 2);
}

// Only a board whose rows reach exactly 3 gets the large camera and the deeper holder.
TEST_F(BoardGeneratorTest, TheCameraAndHolderFitTheBoardsHeight) {
    struct Case {
        int row;
        float size, holderZ;
    };
    int level = 0;
    for (const Case& c : {Case{3, 13, -9.25f}, Case{-3, 13, -9.25f}, Case{2, 11, -7.5f}, Case{4, 11, -7.5f},
                          Case{0, 11, -7.5f}}) {
        ++level;
        content.write("levels/map_" + std::to_string(level), record(cell(0, 0) + "," + cell(c.row, 0)));
        buildLevel(level);
        EXPECT_EQ(camera->orthographicSize, c.size) << "row " << c.row;
        EXPECT_EQ(holder->transform().localPosition(), (Vector3{0, 0, c.holderZ})) << "row " << c.row;
        generator->clearMap();
    }
}

TEST_F(BoardGeneratorTest, GoalAndSlotsComeFromTheRecordLockedCellsCounted) {
    content.write("levels/map_1", record(cell(0, 0) + "," + cell(1, 0, "RV") + "," + cell(-1, 0, "Ice"), 45));
    buildLevel(1);
    EXPECT_EQ(generator->goalNumber, 45);
    EXPECT_EQ(generator->currentGoalNumber, 0);
    EXPECT_EQ(generator->currentMapSlots, 3);
    EXPECT_TRUE(boardCell(1, 0)->isLock);
    EXPECT_FALSE(boardCell(-1, 0)->isLock) << "only RV locks";
    EXPECT_FALSE(boardCell(0, 0)->isLock);
}

// Stored records often hold enumerations by number: State 1 is RV, Difficulty 2 is Hard.
TEST_F(BoardGeneratorTest, EnumerationsLoadByNameOrByNumber) {
    content.write("levels/map_1",
                  R"({"type": "MapDataLevelConfigSO", "fields": {"LevelMode": 1, "Time": 60, "Moves": 20,
                      "PreCreatedHex": 2, "FlipTime": 0.5, "TutorialSteps": 0, "CellsForTutorial": [[0, 1]],
                      "Thresholds": [{"HexCount": 4, "MaxTypesInStack": 2, "MaxTypes": 3, "HalfHexProbability": 10,
                                      "Difficulty": "Medium"}],
                      "Goals": [{"Type": 1, "Target": 12}], "Difficulty": 2,
                      "LevelData": {"Cells": [{"Row": 0, "Col": 0, "Types": [1, "Blue"], "Cost": 0, "CoinCost": 0,
                                               "NeighbourSortPriority": 0, "RequiredType": 0, "State": 1},
                                              {"Row": 1, "Col": 0, "State": "Open"}],
                                    "Pieces": [{"Types": [2, 4]}]}}})");
    buildLevel(1);
    ASSERT_TRUE(generator->levelConfig);
    EXPECT_EQ(generator->levelConfig->difficulty, Hexa::EnumConfigDiffTypeOfMap::Hard);
    EXPECT_TRUE(boardCell(0, 0)->isLock);
    EXPECT_FALSE(boardCell(1, 0)->isLock);
    EXPECT_EQ(generator->goalNumber, 12);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "map_1")) << "every declared field is accepted";
}

// A missing or unusable record is one error naming its path and the field; the board of record
// ((N - 1) mod K) + 1 is built instead, K being the usable records in a row from map_1.
TEST_F(BoardGeneratorTest, AnUnusableRecordFallsBackToAnEarlierBoard) {
    content.write("levels/map_1", record(cell(0, 0)));
    content.write("levels/map_2", record(cell(0, 0) + "," + cell(1, 0)));
    content.write("levels/map_3", record(cell(0, 0) + "," + cell(1, 0) + "," + cell(2, 0)));
    content.write("levels/map_5", record(""));
    content.write("levels/map_6",
                  R"({"type": "MapDataLevelConfigSO", "fields": {"LevelData": {"Cells": [{"Row": 0}]}}})");
    struct Case {
        int level;
        const char* field;
        size_t cells;
    };
    for (const Case& c : {Case{4, "no record", 1}, Case{5, "LevelData.Cells", 2}, Case{6, "Goals", 3},
                          Case{8, "no record", 2}, Case{0, "no record", 3}}) {
        engine::LogCapture errors;
        buildLevel(c.level);
        const std::string path = "levels/map_" + std::to_string(c.level);
        size_t mentions = 0;
        for (const engine::LogLine& line : errors.lines())
            if (line.level == engine::LogLevel::Error && line.text.find(path + ":") != std::string::npos) {
                ++mentions;
                EXPECT_NE(line.text.find(c.field), std::string::npos) << line.text;
            }
        EXPECT_EQ(mentions, 1u) << path;
        EXPECT_EQ(generator->bottomCellList.size(), c.cells) << path;
        EXPECT_GT(generator->goalNumber, 0) << path;
        generator->clearMap();
    }
}

TEST_F(BoardGeneratorTest, WithoutAnyRecordNothingIsBuilt) {
    buildLevel(1);
    EXPECT_TRUE(generator->bottomCellList.empty());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "levels/map_1"));
}

TEST_F(BoardGeneratorTest, ClearingTheMapGivesEveryCellAndStackBack) {
    content.write("levels/map_1", record(flowerCells()));
    buildLevel(1);
    placeStack(boardCell(0, 0), {{2, 3}});
    const size_t cellsBefore = pool->hexaCellPools.size();
    generator->clearMap();
    EXPECT_TRUE(generator->bottomCellList.empty());
    EXPECT_EQ(pool->bottomCellPools.size(), 7u);
    EXPECT_EQ(pool->hexaColumnPools.size(), 8u) << "seven board stacks and the piece";
    EXPECT_EQ(pool->hexaCellPools.size(), cellsBefore + 3);
    for (const auto& h : pool->hexaColumnPools) {
        EXPECT_FALSE(h->currentBottomCell);
        EXPECT_FALSE(h->cellHoder);
    }
    for (const auto& h : pool->bottomCellPools)
        EXPECT_FALSE(h->hexaColumn);
}

}  // namespace
