// The committed level records: each loads without an error and makes a sound board.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/content/resource_path.h"
#include "game/hexa/MapDataLevelConfigSO.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using Hexa::MapDataLevelConfigSO;

constexpr int kRecords = 30;

class LevelRecordsTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        engine::ContentRoot::set({});  // the committed content
        game->colorConfig = engine::AssetRef<Hexa::ColorConfig>("hexa/colors");
        generator->xtileDistance = 0.866f;
        generator->ztileDistance = 1.f;
    }
};

TEST_F(LevelRecordsTest, EveryRecordHasABoardOfOnePieceAndARisingGoal) {
    int lockedBoards = 0;
    int lastGoal = 0;
    for (int level = 1; level <= kRecords; ++level) {
        const std::string path = "levels/map_" + std::to_string(level);
        SCOPED_TRACE(path);
        engine::LogCapture errors;
        auto* record = engine::Resources::load<MapDataLevelConfigSO>(path);
        ASSERT_TRUE(record);
        EXPECT_FALSE(errors.containsLevel(engine::LogLevel::Error, "")) << "loads cleanly";
        const auto& cells = record->levelData.cells;
        EXPECT_GE(cells.size(), 19u);
        EXPECT_LE(cells.size(), 37u);
        ASSERT_FALSE(record->goals.empty());
        EXPECT_GE(record->goals[0].target, lastGoal);
        lastGoal = record->goals[0].target;
        const auto expected = level <= 10      ? Hexa::EnumConfigDiffTypeOfMap::Easy
                              : level % 3 == 0 ? Hexa::EnumConfigDiffTypeOfMap::Hard
                                               : Hexa::EnumConfigDiffTypeOfMap::Medium;
        EXPECT_EQ(record->difficulty, expected);

        // Positions as the board places them; no two cells share one; rows within 3.
        std::map<std::pair<int, int>, engine::Vector3> position;
        std::set<std::pair<int, int>> open;
        bool locked = false;
        for (const auto& c : cells) {
            EXPECT_LE(std::abs(c.row), 3);
            EXPECT_TRUE(
                position.emplace(std::pair{c.row, c.col}, generator->cellPosition(c.row, c.col)).second);
            if (c.state == Hexa::EnumStateOfBottomCell::RV)
                locked = true;
            else
                open.insert({c.row, c.col});
        }
        lockedBoards += locked && level >= 8;
        // Neighbours: cells 1 apart (within the 1.5-unit rays); no other pair comes within 1.5.
        std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> near;
        for (const auto& [a, pa] : position)
            for (const auto& [b, pb] : position) {
                if (a == b) continue;
                const float d = (pa - pb).magnitude();
                EXPECT_TRUE(std::abs(d - 1) < 1e-3f || d > 1.5f) << d;
                if (d < 1.5f) near[a].push_back(b);
            }
        for (const auto& [a, list] : near)
            EXPECT_LE(list.size(), 6u);
        // The open cells are one piece.
        ASSERT_FALSE(open.empty());
        std::set<std::pair<int, int>> reached{*open.begin()};
        std::vector<std::pair<int, int>> frontier{*open.begin()};
        while (!frontier.empty()) {
            const auto at = frontier.back();
            frontier.pop_back();
            for (const auto& n : near[at])
                if (open.count(n) && reached.insert(n).second) frontier.push_back(n);
        }
        EXPECT_EQ(reached, open);
    }
    EXPECT_EQ(engine::Resources::load<MapDataLevelConfigSO>("levels/map_1")->goals[0].target, 30);
    EXPECT_GE(lastGoal, 280);
    EXPECT_GE(lockedBoards, 10);
}

// No board leans: the middle of each column's cells (halfway between its lowest and highest) keeps one
// height across the board, so no board shows as a parallelogram. The fitted slope of those middles over
// x stays near 0 (a board sheared along a diagonal of the grid has a slope of about 0.58).
TEST_F(LevelRecordsTest, EveryBoardStandsLevelWithoutLeaningAlongADiagonal) {
    for (int level = 1; level <= kRecords; ++level) {
        SCOPED_TRACE("levels/map_" + std::to_string(level));
        auto* record = engine::Resources::load<MapDataLevelConfigSO>("levels/map_" + std::to_string(level));
        ASSERT_TRUE(record);
        std::map<int, std::pair<float, float>> column;  // x -> lowest and highest z
        std::map<int, float> columnX;
        for (const auto& c : record->levelData.cells) {
            const engine::Vector3 at = generator->cellPosition(c.row, c.col);
            auto [it, added] = column.emplace(c.col, std::pair{at.z, at.z});
            it->second = {std::min(it->second.first, at.z), std::max(it->second.second, at.z)};
            columnX[c.col] = at.x;
        }
        ASSERT_GE(column.size(), 2u);
        float meanX = 0, meanZ = 0;
        for (const auto& [col, span] : column) {
            meanX += columnX[col];
            meanZ += (span.first + span.second) / 2;
        }
        meanX /= float(column.size());
        meanZ /= float(column.size());
        float sxz = 0, sxx = 0;
        for (const auto& [col, span] : column) {
            const float dx = columnX[col] - meanX;
            sxz += dx * ((span.first + span.second) / 2 - meanZ);
            sxx += dx * dx;
        }
        EXPECT_LT(std::abs(sxz / sxx), 0.1f);
    }
}

// Every committed record is accepted and built exactly as it reads: one board cell per entry, in order, at
// its row and column, locked for RV; the first goal and the cell count kept; no notice for the player.
TEST_F(LevelRecordsTest, EveryRecordIsAcceptedAndBuiltAsItReads) {
    for (int level = 1; level <= kRecords; ++level) {
        SCOPED_TRACE("levels/map_" + std::to_string(level));
        auto* record = engine::Resources::load<MapDataLevelConfigSO>("levels/map_" + std::to_string(level));
        ASSERT_TRUE(record);
        EXPECT_EQ(Hexa::BoardGenerator::validateRecord(*record), "");
        engine::LogCapture errors;
        buildLevel(level);
        EXPECT_FALSE(errors.containsLevel(engine::LogLevel::Error, ""));
        EXPECT_EQ(generator->levelConfig.get(), record);
        EXPECT_TRUE(generator->recordNotice.empty());
        const auto& cells = record->levelData.cells;
        ASSERT_EQ(generator->bottomCellList.size(), cells.size());
        for (size_t k = 0; k < cells.size(); ++k) {
            const Hexa::BottomCell* built = generator->bottomCellList[k].get();
            ASSERT_TRUE(built);
            EXPECT_EQ(built->row, cells[k].row);
            EXPECT_EQ(built->column, cells[k].col);
            EXPECT_EQ(built->isLock, cells[k].state == Hexa::EnumStateOfBottomCell::RV);
            EXPECT_EQ(built->transform().localPosition(),
                      generator->cellPosition(cells[k].row, cells[k].col));
            EXPECT_TRUE(built->hexaColumn);
        }
        EXPECT_EQ(generator->goalNumber, record->goals[0].target);
        EXPECT_EQ(generator->currentMapSlots, int(cells.size()));
        generator->clearMap();
    }
}

// Past the last record the board of map_1 is built ((31 - 1) mod 30 + 1), with one error.
TEST_F(LevelRecordsTest, AMissingRecordBuildsTheFirstBoard) {
    buildLevel(31);
    EXPECT_EQ(log.count("levels/map_31: no record"), 1u);
    auto* first = engine::Resources::load<MapDataLevelConfigSO>("levels/map_1");
    EXPECT_EQ(generator->levelConfig.get(), first);
    EXPECT_EQ(generator->bottomCellList.size(), first->levelData.cells.size());
    EXPECT_EQ(generator->goalNumber, 30);
}

TEST_F(LevelRecordsTest, TheColourTableHasEightColoursAfterEntryZero) {
    const Hexa::ColorConfig* colors = game->colorConfig.get();
    ASSERT_TRUE(colors);
    ASSERT_EQ(colors->colorList.size(), 9u);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(colors->colorList[size_t(k)].colorID, k);
        EXPECT_TRUE(colors->colorList[size_t(k)].material) << k;
    }
}

}  // namespace
