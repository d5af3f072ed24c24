// Builds the hexagon board of a level: loads the record "levels/map_" + level number, places one board
// cell with its empty stack per cell entry on a hex grid (odd columns half a row up), locks the RV cells,
// fits the camera and the holder to the board's height and keeps the goal and the cell count.
//
// A record is played only when it can be played (validateRecord): it has 1 to kMaxCells cells, each with
// a Row and a Col within kMaxCoordinate and no two at the same place; at least two open (not RV) cells
// are neighbours, since only neighbouring stacks merge and a piece alone never reaches a clear; and its
// first goal is 1 to kMaxGoal. Anything else, or a missing record, is reported once, naming its path and
// the field, and another board is built:
// - records are numbered in a run from the first one among map_1 to map_kRecordSearch up to the first
//   missing number;
// - a level inside the run (or before its start) plays the next usable record of the run, going round to
//   its start when none follows; the start panel then tells the player (recordNotice);
// - a level past the run's end (or below 1) plays record S + ((N - S) mod (L - S + 1)), S and L the run's
//   first and last numbers (((N - 1) mod L) + 1 for a run from map_1), or the next usable one after it,
//   going round: the levels past the last record repeat the boards.
// With no usable record at all, no board is built and the player is told so.
//
// The camera fit also stands the level's castle kCastleBeyondFarEdge beyond the board's far edge (its
// highest cell along z), on the board's middle line: the characters of a clear appear 2 beyond the far
// edge of their column and march the rest of the way to it, all of it below the screens' top bars.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hexa/MapDataLevelConfigSO.h"

namespace Hexa {

class BottomCell;

class BoardGenerator : public engine::Behaviour {
    PP_TYPE(BoardGenerator, engine::Behaviour)
  public:
    static constexpr const char* kRecordPathPrefix = "levels/map_";
    // The most cells a record may have. At the family's camera sizes (11 and 13) a 540x960 portrait
    // screen shows about 15 columns by 16 rows of cells above the holder, some 240 cells; a larger board
    // cannot be seen, let alone played.
    static constexpr int kMaxCells = 256;
    // Rows and columns lie within -kMaxCoordinate..kMaxCoordinate: far past any board the camera shows,
    // and small enough that positions, extents and neighbour steps never overflow.
    static constexpr int kMaxCoordinate = 128;
    // The largest first goal: four digits, as the goal bar and the start panel show it.
    static constexpr int kMaxGoal = 9999;
    // The first record is looked for among map_1 to map_kRecordSearch.
    static constexpr int kRecordSearch = 10;
    static constexpr int kTallBoardHeight = 3;
    static constexpr float kTallCameraSize = 13;
    static constexpr float kCameraSize = 11;
    static constexpr float kTallHolderDepth = -9.25f;
    static constexpr float kHolderDepth = -7.5f;
    static constexpr float kCastleBeyondFarEdge = 3.2f;
    // A landscape screen of the family's own scene lays the board out in its height: the holder's slots in
    // a column beside the board, this far right of its edge, and the camera sized and moved so that
    // the board, its tallest stacks, the holder and the castle fill the band between the HUD's top and
    // bottom bars (their shares of the screen's height in landscape, where the HUD's canvas is 960 units
    // high) and most of the screen's width.
    static constexpr float kHolderBesideBoard = 2.2f;
    static constexpr float kLandscapeTopBand = 0.22f;
    static constexpr float kLandscapeBottomBand = 0.23f;
    static constexpr float kLandscapeWidthShare = 0.9f;
    // Allowances around the cells and pieces framed: their radius and a stack's height.
    static constexpr float kCellRadius = 0.6f;
    static constexpr float kStackAllowance = 2.0f;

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
    // What the player is told about the board built last: empty when it is the level's own record (or a
    // repeat past the last one), else which board stands in, or that none could be loaded.
    std::string recordNotice;

    static void describe(engine::TypeBuilder<BoardGenerator>& t);

    // Loads the game manager's level and builds its board.
    void genMap();
    // Builds the board of a record that validateRecord accepts.
    void buildBoard(MapDataLevelConfigSO& record);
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
    // Empty when the record can be played, else "<field>: <what is wrong>".
    static std::string validateRecord(const MapDataLevelConfigSO& record);
    // The record number whose board level `level` plays (see above), or 0 when none can be played.
    static int chooseRecord(int level);
    // The local position of a board cell at (row, col).
    engine::Vector3 cellPosition(int row, int col) const;

    // The largest local z of the built board's cells (0 without cells).
    float farEdge() const;

    // True while the board is laid out for a landscape screen (see kHolderBesideBoard).
    bool isLaidOutBeside() const { return laidOutBeside_; }

  private:
    void setCam();
    void placeCastle();
    // The landscape layout; the camera goes back to where the scene placed it when the layout ends (a
    // marker on the camera keeps that place across boards and levels).
    void layOutBeside(engine::Camera& camera, engine::Transform* holder);
    static void endLayoutBeside(engine::Camera* camera);

    bool laidOutBeside_ = false;
};

}  // namespace Hexa
