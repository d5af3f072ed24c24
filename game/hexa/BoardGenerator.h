// Builds the hexagon board of a level: loads the record "levels/map_" + level number, places one board
// cell with its empty stack per cell entry on a hex grid (odd columns half a row up), locks the RV cells,
// fits the camera and the holder to the board's height and keeps the goal and the cell count.
//
// A record that is missing, or has no cells or no goal, is reported once, naming its path and the field,
// and the board of record ((N - 1) mod K) + 1 is built instead, K being the number of usable records in a
// row from map_1 (with none, no board is built).
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hexa/MapDataLevelConfigSO.h"

namespace Hexa {

class BottomCell;

class BoardGenerator : public engine::Behaviour {
    PP_TYPE(BoardGenerator, engine::Behaviour)
  public:
    static constexpr const char* kRecordPathPrefix = "levels/map_";
    static constexpr int kTallBoardHeight = 3;
    static constexpr float kTallCameraSize = 13;
    static constexpr float kCameraSize = 11;
    static constexpr float kTallHolderDepth = -9.25f;
    static constexpr float kHolderDepth = -7.5f;

    float cellSpacing = 0;
    float xtileDistance = 0.866f;
    float ztileDistance = 1.f;
    engine::Handle<MapDataLevelConfigSO> levelConfig;
    engine::Handle<engine::GameObject> winStreakTemplate;  // spare power-up template
    engine::Handle<engine::Transform> cellHolder;
    int maxCountOfMapFile = 0;
    int maxRow = 0;
    int goalNumber = 0;
    int currentGoalNumber = 0;
    int widthOfMap = 0;
    int heighOfMap = 0;
    int currentMapSlots = 0;
    std::vector<engine::Handle<BottomCell>> bottomCellList;

    static void describe(engine::TypeBuilder<BoardGenerator>& t);

    // Loads the game manager's level and builds its board.
    void genMap();
    // The counters at 0, then genMap.
    void initBoardGenerator();
    void resetLevelCounters();
    // Every board cell and its stack back to the pool; the list emptied.
    void clearMap();
    // The given board cells and their stacks back to the pool (a board that is no longer the list's).
    static void clearCells(const std::vector<engine::Handle<BottomCell>>& cells);

    static std::string recordPath(int level) { return kRecordPathPrefix + std::to_string(level); }
    // The record of level `level`, or nullptr; `problem` names the failing field when it is not usable.
    static MapDataLevelConfigSO* loadUsableRecord(int level, std::string* problem = nullptr);
    // Usable records in a row from map_1.
    static int countConsecutiveRecords();
    // The local position of a board cell at (row, col).
    engine::Vector3 cellPosition(int row, int col) const;

  private:
    void setCam();
};

}  // namespace Hexa
