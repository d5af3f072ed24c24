// An authored, ordered list of grid cells: a fixed path across or beside a board, edited by toggling the
// cells of a shape. Shape cell (i, j) is grid cell (i - gridPadding, j - gridPadding). The list only grows
// and shrinks at its ends, so while adjacency is required it stays a chain of side neighbours.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/grid/Grid.h"
#include "game/util/Array2D.h"
#include "game/util/DebugActionButton.h"
#include "game/util/DebugActionButtonHolder.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class GridPathWaypoints : public engine::Behaviour, public DebugActionButtonHolder {
    PP_TYPE_NAMED(GridPathWaypoints, engine::Behaviour, "RoadSort.GridPathWaypoints")
  public:
    static void describe(engine::TypeBuilder<GridPathWaypoints>& t);

    engine::Handle<Jam::Grid> grid;
    int gridPadding = 0;
    Array2D<bool> shape;
    std::vector<IntVec2> waypoints;
    DebugActionButton clear;
    DebugActionButton refreshGrid;
    DebugActionButton reverse;
    bool waypointsMustBeAdjacent = true;

    bool isCellNextToAnotherCell(IntVec2 cellA, IntVec2 cellB) const;
    IntVec2 convertAbsoluteCellToRelative(IntVec2 absoluteCell) const;
    IntVec2 convertRelativeCellToAbsolute(IntVec2 relativeCell) const;
    // (i, j) is a shape cell. On: appended next to the last waypoint, else put in front next to the first;
    // off: removed only as the last or else the first waypoint. Anything else changes nothing.
    void tryToggleWaypoint(int i, int j, bool newValue);
    // False outside the shape.
    bool isWaypointAtCell(int i, int j) const;
    void clearData();
    // A waypoint whose shape cell lies outside the new size stays in the list and marks nothing.
    void resizeShape(int width, int height);
    void handleDebugButtonPressed(const DebugActionButton& property) override;
};

}  // namespace RoadSort
