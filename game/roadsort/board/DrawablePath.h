// One part of a road on the board: a cell path the player extends and retraces with a finger. It occupies
// the grid cells it covers and applies the rules between roads: which cells may be entered, when another
// road is pushed back or cut, when a finished road is locked.
//
// A road of the main mechanic is four parts in one group (start, mid-start, mid-end, end); the two middle
// ones are touchable and grow from the road's endpoints, the fixed end parts only occupy cells.
//
// Rules worth knowing before changing them:
// - A cell off the part passes the start test when its column is within one of the tip's, whatever its
//   row: the gap-filling fast swipe relies on it, and the whole-part validation undoes a blocked fill.
// - The cell test pushes other roads back as a side effect, also when it is only asked whether a cell is
//   blocked; when several parts share a cell the first one registered there decides.
// - isDrawingPath stays on once the first stroke was accepted.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadPoint.h"
#include "game/roadsort/board/RoadSortPath.h"
#include "game/roadsort/board/RoadSortTouchable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class DrawablePathGroup;

class DrawablePath : public RoadPoint, public RoadSortTouchable {
    PP_TYPE_NAMED(DrawablePath, RoadPoint, "RoadSort.DrawablePath")
  public:
    static void describe(engine::TypeBuilder<DrawablePath>& t);

    // A road cut during the current touch, with its cells when it was first cut.
    struct BacktrackedPath {
        engine::Handle<DrawablePath> path;
        std::vector<IntVec2> originalCells;
    };

    // Initial cells in grid coordinates; the first is the part's origin, the last its gridPosition.
    engine::Handle<GridPathWaypoints> gridPathWaypoints;
    engine::Handle<RoadSortPath> path;
    bool isDrawingPath = false;
    IntVec2 startCell;
    engine::Event<> pathChangeListeners;
    bool registerTouch = false;
    std::vector<IntVec2> registeredCells;
    // Separate from the life cycle's own flag: the generators initialise parts before the level starts.
    bool didInitializePath = false;
    engine::Handle<DrawablePathGroup> group;
    std::optional<std::vector<IntVec2>> pathCacheWhenTouchToggledDown;
    std::vector<BacktrackedPath> backtrackedPathsDuringTouch;
    bool firmlyLocked = false;
    bool didUnlockDueToTouchMoved = false;
    engine::Vector3 originalTouchedPosition;
    IntVec2 originalTouchedCell;
    bool didTouchWhileFirmlyLocked = false;
    bool touchDown = false;
    engine::Vector2 lastTouchCellPivot;
    IntVec2 lastTouchedCell;
    engine::Vector3 touchPositionOffset;

    // Once: finds the level, registers with the touch controller when touchable, builds the cell list from
    // the waypoints (gaps filled) and occupies its cells.
    void initialize() override;
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
    }
    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
        return true;
    }
    // Parts register on every cell they draw over.
    const engine::Object* cellOccupantObject() const override { return this; }

    // The nearest cell centre's distance, plus 0.01 per cell so that the shorter part wins a tie.
    float getDistanceToClosestCell(engine::Vector3 position) override;
    void handleTouchVector(IntVec2 cell, engine::Vector2 pivot, bool touchdown) override;
    bool handleTouchToggled(engine::Vector3 position, bool touchdown) override;
    void handleTouchMoved(engine::Vector3 position, engine::Vector3 delta) override;

    // Changes without the rules between roads.
    void addCell(IntVec2 cell);
    void setPath(std::vector<IntVec2> cells);
    // As if the finger touched the cell.
    void backtrackToCell(IntVec2 cell);
    void backtrackOneCell();
    void backtrackToOrigin();
    // Cuts the part back to just before the cell when it covers it past its origin.
    void clearCell(IntVec2 cell);

    void setLockedFirmly(bool b) { firmlyLocked = b; }
    // Connected with lockRoads on.
    bool isLocked() const;
    // Read once: the flag is cleared.
    bool getDidTouchWhileFirmlyLocked();
    bool isTouchDown() const { return touchDown; }
    bool isDrawing() const { return isDrawingPath; }
    IntVec2 gridPosition() const;

    const std::vector<IntVec2>& cells() const;
    // The last cell; the origin while the part holds none.
    IntVec2 tip() const;
    IntVec2 firstCell() const;
    bool contains(IntVec2 cell) const;
    // On the part, neither first nor last.
    bool isInnerCell(IntVec2 cell) const;

    bool canDrawRoad(IntVec2 coord, bool allowBacktrackPathInTheWay);
    // True when another road blocks the cell; may push or cut other roads.
    bool isAnotherPathOnCell(IntVec2 coord, bool allowBacktrackPathInTheWay);
    bool isCellBlockedFromTouch(IntVec2 coord);
    // True when no cell of the part is blocked.
    bool checkPathState(bool allowBacktrackPathInTheWay);

  protected:
    void onDestroy() override;

  private:
    Jam::Grid* grid() const;
    void notifyPathChanged() { pathChangeListeners.invoke(); }
    void reRegisterCells();
    void unregisterCells();
    // Steps 6 to 10 of a touch-down, past the lock test.
    bool beginStroke(IntVec2 cell, engine::Vector3 position, bool near);
    bool handleTouchMovedHelper(engine::Vector3 position);
    void handleCellChangedDuringTouch();
    void backtrackAnotherPathInTheWay(DrawablePath* other, IntVec2 cell);
    // Pushes the other part back one cell, remembered as a cut when roads may be cut.
    void pushBackOneCell(DrawablePath* other);
};

}  // namespace RoadSort
