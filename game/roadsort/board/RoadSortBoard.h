// One puzzle rectangle of cells laid on the level's road-sorting grid: the hub of one board's play. It
// converts between board and grid cells (grid = board + boardToGridOffset), tests bounds, lists the
// connections between the parts of the drawn roads, gates touch input through a counted pause, records
// completion and tells its level, and turns cell paths into world polylines.
//
// Input is on while the board is active, not completed and not paused; pauses nest. The touch controller
// takes touches from its creation until the first refresh (a pause change, a completion, a board switch).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/ColorType.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/grid/Cell.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathConnection.h"
#include "game/roadsort/board/RoadSortBoardTouchController.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/util/CountedFlag.h"
#include "game/util/Generatable.h"
#include "game/util/IntRect.h"
#include "game/util/IntVec2.h"
#include "game/util/ReleaseFlag.h"

namespace RoadSort {

class PedestrianPickUpCellBehavior;

class RoadSortBoard : public LevelLoadedAwareBehavior, public Generatable {
    PP_TYPE_NAMED(RoadSortBoard, LevelLoadedAwareBehavior, "RoadSort.RoadSortBoard")
  public:
    static void describe(engine::TypeBuilder<RoadSortBoard>& t);

    engine::Handle<RoadSortGrid> grid;
    engine::Handle<RoadSortBoardTouchController> touchController;
    // 0: the grid's size, filled in by initialize().
    int boardWidth = 0;
    int boardHeight = 0;
    IntVec2 boardToGridOffset;
    std::vector<std::shared_ptr<PathConnection>> pathConnections;
    // A zero size stands for the whole grid, filled in by initialize().
    IntRect segmentOnGrid;
    std::shared_ptr<BoardGenerationRecord> levelMeta;
    std::shared_ptr<BoardMapRecord> mapMeta;
    bool active = false;
    bool completed = false;
    bool hard = false;
    std::vector<engine::Handle<engine::Transform>> sideVisuals;
    CountedFlag inputPaused;
    engine::Handle<PathAgentGoalManager> goalManager;
    // The gradual generation still adding roads to the board; none once it is built whole.
    engine::Handle<engine::Behaviour> generationIterator;

    bool isCompleted() const { return completed; }
    // While completed: whether the board's centre is on screen, so a finished board the camera still shows
    // counts as active for what moves on it.
    bool isActive() const;
    bool isInputPaused() const { return inputPaused.isEnabled(); }
    // The low-x, low-z corner of the board's first cell plus half the board's extent (the board's own
    // position without a grid).
    engine::Vector3 getCenterWorldPosition() const;
    // The centres of the board's first and last cell.
    std::vector<engine::Vector3> getObservablePoints() const;
    IntVec2 convertBoardCoordToGridCoord(IntVec2 coord) const { return coord + boardToGridOffset; }
    std::vector<IntVec2> convertBoardCoordToGridCoord(std::span<const IntVec2> coords) const;
    // Grid coordinates.
    bool isWithinBounds(int x, int y) const;
    // The registered cell at the grid coordinate when it is on the board; never creates one.
    Jam::Cell* getCellOnBoard(IntVec2 v) const;
    // The registered cell at the board coordinate; no bounds test, never creates one.
    Jam::Cell* getCellRelativeToBoard(IntVec2 v) const;
    // Free columns and rows of the segment before and beyond the board.
    IntVec2 getGridOriginPaddingOnSegment() const;
    IntVec2 getGridEndPaddingOnSegment() const;
    // False when a pick-up cell of that colour lies off the cell list.
    bool willPathPickUpAllPedestrians(std::span<const IntVec2> pathPath, Common::ColorType color) const;
    // In the grid's cell-creation order, then registration order within a cell.
    std::vector<PedestrianPickUpCellBehavior*> getAllPedestrianPickUps() const;

    // World polyline of grid cells: every cell centre between the ends occurs twice; `pivot` shifts the
    // last point (cell units); `edgePadding` takes no part.
    std::vector<engine::Vector3> getPathPoints(std::span<const IntVec2> waypoints, float edgePadding,
                                               bool roundCorners, engine::Vector2 pivot) const;
    // The road providers' form: ends extended toward the cell edges (0.5 - edgePadding cells) when
    // `extendToEdges`; with `useCellPivot` the end point is shifted half the pivot along the last axis.
    std::vector<engine::Vector3> getPathPoints(std::span<const IntVec2> waypoints, bool extendToEdges,
                                               float edgePadding, bool roundCorners, bool useCellPivot,
                                               IntVec2 pivot) const;

    void registerPathConnection(std::shared_ptr<PathConnection> connection);
    void unregisterPathConnection(const PathConnection* connection);
    // The partners of `path` in registration order.
    std::vector<DrawablePath*> getPathConnectionWithPath(const DrawablePath* path) const;
    // Whether a registered connection links the two parts, which are live ones (or none). The cell takes no
    // part.
    bool isConnectable(const DrawablePath* pathA, const DrawablePath* pathB, IntVec2 cell) const;

    void initialize() override;
    // Shows the "HARD LEVEL" alert when a hard, unfinished board turns active.
    void setActive(bool b);
    // Releasing the handle gives the pause back.
    std::shared_ptr<ReleaseFlag> pauseInput() { return inputPaused.enable(); }
    void markCompleted();
    // After `delay` seconds, unless a draw-path hint is shown already, asks the level for one over every
    // road of the generation record, or with `onlyOne` over the unfinished road with the longest solution;
    // nothing without a record. hintRequested is raised at the request.
    void showHint(bool onlyOne, float delay);
    engine::Event<bool, float> hintRequested;
    // A draw-path hint is shown among the level's active objects.
    bool isHintCurrentlyShown() const;
    // The roads the hint covers: every index, or with `onlyOne` (while some road is unfinished) the
    // unfinished one with the longest solution, the first on a tie.
    std::vector<size_t> chooseHintRoads(bool onlyOne) const;
    // Input is not refreshed.
    void reset() { completed = false; }
    void refreshInput();
    // Places and scales the board over its cells so that its texture repeats once per cell.
    void generate() override;
    // Gives the board's surface (its first renderer) a mesh that shows the cells and a band round its
    // edge, in shades of the surface's colour (drawn only: no collider). Again after a change of size.
    void drawCells();

    // Lays every generated road along its solution and completes the board; nothing without a generation
    // record.
    void autosolve();
    // Lays the group's solution; a connected road it crosses is laid on its own solution in turn (each
    // group at most once per call), a crossed unconnected one goes back to its origins.
    void solveGroup(DrawablePathGroup* group);
    // The fill booster: lays the unfinished road with the longest solution and locks it firmly.
    void autoFillBestPath(bool animate) { startTask(doAutoFill(animate)); }
    // The erase booster: takes the unfinished road (index 1 on) with the shortest solution off the board,
    // or the shortest finished one when none is unfinished.
    void eraseShortestPath(bool animate) { startTask(doErase(animate)); }
    // How long an animated booster holds input while its widget plays.
    static constexpr float kBoosterAnimationSeconds = 1.0f;

  private:
    engine::Task doShowHint(float delay, bool onlyOne);
    engine::Task doAutoFill(bool animate);
    engine::Task doErase(bool animate);
    engine::Task playBoosterWidget(BoardBoosterWidget widget);
    void solveGroup(DrawablePathGroup* group, std::vector<const DrawablePathGroup*>& solved);
    bool isRoadFinished(size_t i) const;
    DrawablePathGroup* groupAt(size_t i) const;
    void eraseRoad(size_t i);
    engine::Transform* levelRoot() const;
    engine::Vector3 cellCentre(IntVec2 cell) const;
    void layOutSideVisuals();
    engine::Connection pauseConnection_;
};

}  // namespace RoadSort
