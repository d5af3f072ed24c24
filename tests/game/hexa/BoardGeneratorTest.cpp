/*
 * Writes level records as JSON, has the generator build them and checks the result: cells and
 * their stacks, camera, holder and castle, goal, player's notice and logged errors. A record that
 * is missing or cannot be played leads to another board, and many of the tests work out which one.
 * Tests that build several boards call clearMap between them, which gives cells and stacks back to
 * the pools. Loaded records stay cached, so a path that is rewritten has to be unloaded before it
 * is built again.
 */
#include "game/hexa/BoardGenerator.h"

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "game/hexa/Castle.h"
#include "game/hexa/HexaLevel.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using engine::Vector3;

class BoardGeneratorTest : public hexatest::HexaBoardTest {};

TEST_F(BoardGeneratorTest, CellsStandOnTheHexGridWithOddColumnsHalfARowUp) {
    // x is the column times 0.866 and z the row times 1, plus 0.5 in an odd column: (-1, -3)
    // stands at x = -2.598 and z = -1 + 0.5 = -0.5. Negative odd columns are included because -3 %
    // 2 is -1 in C++, so a parity test against 1 would miss them.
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
    // These are the largest distances from 0, not spans: columns from -3 to 2 would be wider, yet
    // the -3 gives 3, and rows from -1 to 2 give 2.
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
        // Two neighbouring cells, as a board of a single cell is refused. A new level number for
        // each case gives it a path that has not been loaded yet.
        content.write("levels/map_" + std::to_string(level), record(cell(c.row, 0) + "," + cell(c.row, 1)));
        buildLevel(level);
        EXPECT_EQ(camera->orthographicSize, c.size) << "row " << c.row;
        EXPECT_EQ(holder->transform().localPosition(), (Vector3{0, 0, c.holderZ})) << "row " << c.row;
        generator->clearMap();
    }
}

// The castle of the level stands on the board's middle line, kCastleBeyondFarEdge beyond its highest cell
// (an odd column's cell stands half a row up), wherever the board lies; a board without a level moves none.
TEST_F(BoardGeneratorTest, TheCastleStandsBeyondTheBoardsFarEdge) {
    engine::GameObject* levelObject = engine::GameObject::create("HexaLevel");
    auto* level = levelObject->addComponent<HexaLevel>();
    engine::GameObject* castleObject = engine::GameObject::create("Castle", &levelObject->transform());
    // The castle starts off the middle line, so the move to x = 0 shows, and at a height of its
    // own, which must be kept.
    castleObject->transform().setPosition({5, 0.25f, 40});
    level->castle = castleObject->addComponent<Castle>();
    generator->transform().setParent(&levelObject->transform(), false);
    // The board stands at z = 1, so an edge measured within the board differs from its place in
    // the world: an edge of 2.5 puts the castle at 1 + 2.5 + kCastleBeyondFarEdge.
    generator->transform().setPosition({0, 0, 1});
    struct Case {
        std::string cells;
        float farZ;
    };
    int at = 0;
    // Row 2 ends at 2 in column 0 and half a row further, at 2.5, in column 1. Rows -3 and -2 end
    // at -2, so the edge follows the highest cell even when the whole board lies below 0.
    for (const Case& c : {Case{cell(1, 0) + "," + cell(2, 0), 2}, Case{cell(1, 1) + "," + cell(2, 1), 2.5f},
                          Case{cell(-3, 0) + "," + cell(-2, 0), -2}}) {
        ++at;
        content.write("levels/map_" + std::to_string(at), record(c.cells));
        buildLevel(at);
        EXPECT_FLOAT_EQ(generator->farEdge(), c.farZ) << c.cells;
        const Vector3 placed = castleObject->transform().position();
        EXPECT_FLOAT_EQ(placed.x, 0) << c.cells;
        EXPECT_FLOAT_EQ(placed.y, 0.25f) << "its height is kept";
        EXPECT_FLOAT_EQ(placed.z, 1 + c.farZ + Hexa::BoardGenerator::kCastleBeyondFarEdge) << c.cells;
        generator->clearMap();
    }
}

TEST_F(BoardGeneratorTest, GoalAndSlotsComeFromTheRecordLockedCellsCounted) {
    // With (1, 0) locked, the open neighbours (0, 0) and (-1, 0) still make the record playable.
    // The slots count the locked cell too, hence 3.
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
                                              {"Row": 1, "Col": 0, "State": "Open"}, {"Row": 2, "Col": 0}],
                                    "Pieces": [{"Types": [2, 4]}]}}})");
    // One record mixes both forms: State 1 by number locks the first cell, Open by name leaves the
    // second open. The third cell has no State at all, which must not raise an error either.
    buildLevel(1);
    ASSERT_TRUE(generator->levelConfig);
    EXPECT_EQ(generator->levelConfig->difficulty, Hexa::EnumConfigDiffTypeOfMap::Hard);
    EXPECT_TRUE(boardCell(0, 0)->isLock);
    EXPECT_FALSE(boardCell(1, 0)->isLock);
    EXPECT_EQ(generator->goalNumber, 12);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "map_1")) << "every declared field is accepted";
}

// A missing or unusable record past the run of records from map_1 is one error naming its path and the
// field; the board of record ((N - 1) mod L) + 1 is built instead, L being the run's last record.
TEST_F(BoardGeneratorTest, AnUnusableRecordFallsBackToAnEarlierBoard) {
    // The boards have two, three and four cells, so the count alone tells which was built. With
    // map_4 absent the run ends at 3, and the unusable map_5 and map_6 lie beyond it.
    content.write("levels/map_1", record(cell(0, 0) + "," + cell(1, 0)));
    content.write("levels/map_2", record(cell(0, 0) + "," + cell(1, 0) + "," + cell(2, 0)));
    content.write("levels/map_3",
                  record(cell(0, 0) + "," + cell(1, 0) + "," + cell(2, 0) + "," + cell(3, 0)));
    content.write("levels/map_5", record(""));
    content.write("levels/map_6",
                  R"({"type": "MapDataLevelConfigSO", "fields": {"LevelData": {"Cells": [{"Row": 0}]}}})");
    struct Case {
        int level;
        const char* field;
        size_t cells;
    };
    // With L = 3, level 4 gives 3 mod 3 + 1 = 1, level 5 gives 2, level 6 gives 3 and level 8
    // gives 7 mod 3 + 1 = 2. Level 0 needs a remainder that is not negative: -1 mod 3 is 2, so
    // board 3 with four cells, where the % of C++ would give -1.
    for (const Case& c : {Case{4, "no record", 2}, Case{5, "LevelData.Cells", 3}, Case{6, "Goals", 4},
                          Case{8, "no record", 3}, Case{0, "no record", 4}}) {
        engine::LogCapture errors;
        buildLevel(c.level);
        const std::string path = "levels/map_" + std::to_string(c.level);
        size_t mentions = 0;
        // The colon ends the path, so that map_1 does not match map_10 or the name of the board
        // built instead.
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

// Records that load but cannot be played: each is refused with one error naming the file and the field,
// the next record's board is built instead and the player is told.
TEST_F(BoardGeneratorTest, ARecordThatCannotBePlayedIsRefusedAndTheNextOneBuilt) {
    // Takes the cells and the goal as raw JSON text, so that a case can leave out a field or give
    // a goal of the wrong kind.
    const auto withCells = [](const std::string& cells, const std::string& goal = "30") {
        return R"({"type": "MapDataLevelConfigSO", "fields": {"Goals": [{"Type": "AnyColor", "Target": )" +
               goal + R"(}], "LevelData": {"Cells": [)" + cells + "]}}}";
    };
    std::string tooMany;
    // The loop includes kMaxCells itself, which makes one cell more than allowed: 257, in rows of
    // 16.
    for (int k = 0; k <= Hexa::BoardGenerator::kMaxCells; ++k)
        tooMany += (k ? "," : "") + cell(k / 16, k % 16);
    const std::string pair = cell(0, 0) + "," + cell(1, 0);
    struct Case {
        const char* what;
        std::string record;
        const char* field;
    };
    // A locked cell does not join its neighbours, so open cells at rows 0 and 2 with a lock at row
    // 1 count as apart. Row 2147483647 is reported by its value, while the smallest int and 1e12
    // are expected to read as missing. A goal that the loader cannot take reads as 0.
    const Case cases[] = {
        {"every cell locked", record(cell(0, 0, "RV") + "," + cell(1, 0, "RV")), "every cell is locked"},
        {"one cell", record(cell(0, 0)), "LevelData.Cells: no two open cells are neighbours"},
        {"open cells apart", record(cell(0, 0) + "," + cell(1, 0, "RV") + "," + cell(2, 0)),
         "LevelData.Cells: no two open cells are neighbours"},
        {"two cells at one place", record(pair + "," + cell(0, 0)),
         "LevelData.Cells[2]: Row 0, Col 0 is already the place of LevelData.Cells[0]"},
        {"no Row", withCells(pair + R"(, {"Col": 1, "State": "Open"})"), "LevelData.Cells[2].Row is missing"},
        {"no Col", withCells(R"({"Row": 0},)" + pair), "LevelData.Cells[0].Col is missing"},
        {"Row INT_MAX", record(pair + "," + cell(2147483647, 0)), "LevelData.Cells[2].Row is 2147483647"},
        {"Col INT_MIN", record(cell(0, -2147483647 - 1) + "," + pair), "LevelData.Cells[0].Col is missing"},
        {"Col past the range", record(pair + "," + cell(0, -129)), "LevelData.Cells[2].Col is -129"},
        {"Row beyond int", withCells(R"({"Row": 1e12, "Col": 0},)" + pair),
         "LevelData.Cells[0].Row is missing"},
        {"goal 2^31-1", record(pair, 2147483647), "Goals[0].Target is 2147483647"},
        {"goal past four digits", record(pair, 10000), "Goals[0].Target is 10000"},
        {"goal 0", record(pair, 0), "Goals[0].Target is 0"},
        {"goal -5", record(pair, -5), "Goals[0].Target is -5"},
        {"goal refused by the loader", withCells(pair, "1e12"), "Goals[0].Target is 0"},
        {"goal not a number", withCells(pair, "\"thirty\""), "Goals[0].Target is 0"},
        {"more cells than a board shows", record(tooMany), "LevelData.Cells has 257 cells"},
        {"no cells", record(""), "LevelData.Cells is empty"},
    };
    content.write("levels/map_2", record(flowerCells(), 45));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content.write("levels/map_1", c.record);
        // map_1 is rewritten for each case, and a record still loaded from the case before would
        // be used in place of the new file.
        engine::Resources::unloadAll();
        engine::LogCapture errors;
        buildLevel(1);
        size_t mentions = 0;
        for (const engine::LogLine& line : errors.lines())
            if (line.level == engine::LogLevel::Error &&
                line.text.find("levels/map_1:") != std::string::npos) {
                ++mentions;
                EXPECT_NE(line.text.find(c.field), std::string::npos) << line.text;
                EXPECT_NE(line.text.find("the board of levels/map_2 is built instead"), std::string::npos)
                    << line.text;
            }
        EXPECT_EQ(mentions, 1u);
        ASSERT_TRUE(generator->levelConfig);
        EXPECT_EQ(generator->levelConfig->resourcePath(), "levels/map_2");
        EXPECT_EQ(generator->bottomCellList.size(), 7u);
        EXPECT_EQ(generator->goalNumber, 45);
        EXPECT_EQ(generator->recordNotice, "Level 1 could not be loaded: board 2 instead");
        generator->clearMap();
    }
}

// The largest record accepted is built whole, at its limits of size, place and goal.
TEST_F(BoardGeneratorTest, ARecordAtTheLimitsIsBuilt) {
    std::string cells;
    // These kMaxCells - 1 cells in rows of 16 and the far one added below make exactly kMaxCells.
    // The far cell has the lowest row and the highest column allowed, so the height comes from a
    // negative row, taken as a distance.
    for (int k = 0; k < Hexa::BoardGenerator::kMaxCells - 1; ++k)
        cells += (k ? "," : "") + cell(k / 16, k % 16);
    cells += "," + cell(-Hexa::BoardGenerator::kMaxCoordinate, Hexa::BoardGenerator::kMaxCoordinate);
    content.write("levels/map_1", record(cells, Hexa::BoardGenerator::kMaxGoal));
    buildLevel(1);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "levels/map_1"));
    EXPECT_EQ(generator->bottomCellList.size(), size_t(Hexa::BoardGenerator::kMaxCells));
    EXPECT_EQ(generator->goalNumber, Hexa::BoardGenerator::kMaxGoal);
    EXPECT_EQ(generator->heighOfMap, Hexa::BoardGenerator::kMaxCoordinate);
    EXPECT_EQ(generator->widthOfMap, Hexa::BoardGenerator::kMaxCoordinate);
    EXPECT_TRUE(generator->recordNotice.empty());
}

// map_1 missing or refused: level 1 plays the next usable record and says so; a level past the last
// record repeats a board without a word to the player.
TEST_F(BoardGeneratorTest, AMissingOrRefusedFirstRecordPlaysTheNextUsableOne) {
    struct Case {
        const char* what;
        std::vector<int> usable, refused;
        int level;
        int built;  // 0: none
        const char* notice;
    };
    // The search goes forward from the wanted record and, past the end, round to the start: with 3
    // refused, level 3 plays 1. Level 4 over records 2 and 3 goes to (4 - 1) mod 3 + 1 = 1, which
    // is missing, so it plays 2. Level 5 over 1 to 3 goes to 2, which is refused, so it plays 3.
    const Case cases[] = {
        {"map_1 missing", {2, 3}, {}, 1, 2, "Level 1 could not be loaded: board 2 instead"},
        {"map_1 and map_2 refused", {3}, {1, 2}, 1, 3, "Level 1 could not be loaded: board 3 instead"},
        {"a refused record inside the run",
         {1, 2, 4},
         {3},
         3,
         4,
         "Level 3 could not be loaded: board 4 instead"},
        {"the last record refused", {1, 2}, {3}, 3, 1, "Level 3 could not be loaded: board 1 instead"},
        {"past the last record", {2, 3}, {}, 4, 2, ""},
        {"past the last, onto a refused one", {1, 3}, {2}, 5, 3, ""},
        {"every record refused", {}, {1, 2, 3}, 1, 0, "No board could be loaded"},
        {"no record at all", {}, {}, 1, 0, "No board could be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each pass, so that the records of one case are gone before the next; the
        // last case depends on finding none.
        gametest::TempContent records;
        // The goal 10 + n marks the board, since the usable ones all have seven cells. A refused
        // record is a single cell, which loads but has no open neighbour.
        for (int n : c.usable)
            records.write("levels/map_" + std::to_string(n), record(flowerCells(), 10 + n));
        for (int n : c.refused)
            records.write("levels/map_" + std::to_string(n), record(cell(0, 0), 10 + n));
        engine::LogCapture errors;
        buildLevel(c.level);
        // The log gets one error in each case, also past the last record, where the player's
        // notice stays empty.
        EXPECT_EQ(errors.count("levels/map_" + std::to_string(c.level) + ":"), 1u);
        if (c.built == 0) {
            EXPECT_FALSE(generator->levelConfig);
            EXPECT_TRUE(generator->bottomCellList.empty());
        } else {
            ASSERT_TRUE(generator->levelConfig);
            EXPECT_EQ(generator->levelConfig->resourcePath(), "levels/map_" + std::to_string(c.built));
            EXPECT_EQ(generator->bottomCellList.size(), 7u);
            EXPECT_EQ(generator->goalNumber, 10 + c.built);
        }
        EXPECT_EQ(generator->recordNotice, c.notice);
        generator->clearMap();
    }
}

TEST_F(BoardGeneratorTest, WithoutAnyRecordNothingIsBuilt) {
    buildLevel(1);
    EXPECT_TRUE(generator->bottomCellList.empty());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "levels/map_1"));
}

TEST_F(BoardGeneratorTest, OnlyTheRecordOfTheBoardInPlayStaysLoaded) {
    // Goals of 10, 20 and 30 tell which record a board came from, as all three have the same
    // cells.
    for (int level = 1; level <= 3; ++level)
        content.write("levels/map_" + std::to_string(level), record(flowerCells(), 10 * level));
    const std::string first = Hexa::BoardGenerator::recordPath(1);
    const std::string second = Hexa::BoardGenerator::recordPath(2);
    buildLevel(1);
    EXPECT_TRUE(engine::Resources::isLoaded(first));
    generator->clearMap();
    buildLevel(1);
    EXPECT_TRUE(engine::Resources::isLoaded(first)) << "the same board played again keeps its record";
    EXPECT_EQ(generator->goalNumber, 10);
    generator->clearMap();
    buildLevel(2);
    EXPECT_FALSE(engine::Resources::isLoaded(first)) << "the last board's record left";
    EXPECT_TRUE(engine::Resources::isLoaded(second));
    EXPECT_EQ(generator->goalNumber, 20);
    generator->clearMap();
    buildLevel(1);
    EXPECT_EQ(generator->goalNumber, 10) << "a record that left is read again";
    EXPECT_FALSE(engine::Resources::isLoaded(second));
    // Past the last record the boards repeat: the records read to find the run leave again.
    generator->clearMap();
    // (5 - 1) mod 3 + 1 = 2. Record 1 was in play just before and record 3 ends the run, so both
    // are checked to have left.
    buildLevel(5);
    EXPECT_EQ(generator->goalNumber, 20) << "level 5 plays the run's second board";
    EXPECT_FALSE(engine::Resources::isLoaded(first));
    EXPECT_FALSE(engine::Resources::isLoaded(Hexa::BoardGenerator::recordPath(3)));
    EXPECT_TRUE(engine::Resources::isLoaded(second));
}

TEST_F(BoardGeneratorTest, ClearingTheMapGivesEveryCellAndStackBack) {
    content.write("levels/map_1", record(flowerCells()));
    buildLevel(1);
    placeStack(boardCell(0, 0), {{2, 3}});
    // Counted after the stack is placed, when its three cells are already out of the pool, so the
    // clear must add exactly three.
    const size_t cellsBefore = pool->hexaCellPools.size();
    generator->clearMap();
    EXPECT_TRUE(generator->bottomCellList.empty());
    EXPECT_EQ(pool->bottomCellPools.size(), 7u);
    EXPECT_EQ(pool->hexaColumnPools.size(), 8u) << "seven board stacks and the piece";
    EXPECT_EQ(pool->hexaCellPools.size(), cellsBefore + 3);
    // Pooled stacks and cells are handed out again, so a link left in one would tie a later board
    // to this one.
    for (const auto& h : pool->hexaColumnPools) {
        EXPECT_FALSE(h->currentBottomCell);
        EXPECT_FALSE(h->cellHoder);
    }
    for (const auto& h : pool->bottomCellPools)
        EXPECT_FALSE(h->hexaColumn);
}

}  // namespace
