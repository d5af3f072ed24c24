// The road-sorting test boards: each a level template built in code under "levels/road_sort_tests/level_N"
// from the board record "levels/road_sort_tests/board_N" (a RoadLevelDefinition: board size, the roads'
// solutions, the pedestrians waiting beside them). The template carries the level, its touch hub, its grid
// and a TestBoardLayout, which lays the board out when the instance's life cycle begins, the way the level
// generators lay out theirs: per road four parts under a group with its solution, a view, a car spawner
// with its visuals and road-end swallower and a connect goal (a pick-up goal for a road that serves a
// pedestrian walkway); an and-goal over them that completes the level; the goal manager, the board camera
// and the generation record; then the level enters the board.
#pragma once

#include <string>

#include "engine/content/asset_ref.h"
#include "game/core/LevelGenerateChildPlaceholdersAwareBehavior.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/roadsort/levels/RoadLevelAssets.h"

class RoadSortGrid;

namespace RoadSort {

class RoadSortLevel;
class RoadSortBoard;

// Slots of test boards the factories cover: levels/road_sort_tests/level_1 .. level_kTestBoardSlots.
inline constexpr int kTestBoardSlots = 12;
std::string testBoardLevelPath(int number);
std::string testBoardRecordPath(int number);

class TestBoardLayout : public LevelGenerateChildPlaceholdersAwareBehavior {
    PP_TYPE_NAMED(TestBoardLayout, LevelGenerateChildPlaceholdersAwareBehavior, "RoadSort.TestBoardLayout")
  public:
    engine::AssetRef<RoadLevelDefinition> boardRecord;
    // Ask for the draw-path hint over every road once the board is laid out (the first test board's, as
    // the first tutorial does).
    bool showHintAtStart = false;

    static void describe(engine::TypeBuilder<TestBoardLayout>& t) {
        t.field("boardRecord", &TestBoardLayout::boardRecord)
            .field("showHintAtStart", &TestBoardLayout::showHintAtStart);
    }

    // Lays the record's board out under the level once; an unusable record is reported and lays nothing.
    void initialize() override;
    // The board laid out from `layout` under `level`; none when the layout has no usable size or road.
    static RoadSortBoard* layOut(RoadSortLevel& level, const BoardLayoutDefinition& layout);
};

// Registers the templates; a second call does nothing.
void registerRoadSortTestBoards();

// What every code-made test level's board takes: the board over the whole grid (its surface and body,
// generated, the grid and board initialised at once), and a light and the board camera focused on it.
RoadSortBoard* makeTestBoard(RoadSortLevel& level, RoadSortGrid* grid, IntVec2 size);
void addTestBoardCameraAndLight(RoadSortLevel& level, RoadSortBoard* board);

}  // namespace RoadSort
