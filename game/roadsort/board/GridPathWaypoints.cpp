/*
 * Edits an ordered cell list together with a grid of flags that shows which cells are in it. A
 * toggle changes the list first and then the flag, while a resize rebuilds the flags from the
 * list. The list holds grid cells and the flags are indexed by shape cells, so the padding is
 * subtracted on the way in and added on the way back.
 */
#include "game/roadsort/board/GridPathWaypoints.h"

#include <algorithm>
#include <cstdlib>

#include "game/util/EditorUtils.h"

namespace RoadSort {

void GridPathWaypoints::describe(engine::TypeBuilder<GridPathWaypoints>& t) {
    t.field("grid", &GridPathWaypoints::grid)
        .field("gridPadding", &GridPathWaypoints::gridPadding)
        .field("shape", &GridPathWaypoints::shape)
        .field("waypoints", &GridPathWaypoints::waypoints)
        .field("waypointsMustBeAdjacent", &GridPathWaypoints::waypointsMustBeAdjacent);
}

bool GridPathWaypoints::isCellNextToAnotherCell(IntVec2 cellA, IntVec2 cellB) const {
    if (!waypointsMustBeAdjacent) return true;
    // Counts steps along both axes: (2, 3) and (2, 4) give 1 and pass, the diagonal (3, 4) gives 2
    // and an equal cell gives 0, so both fail.
    return std::abs(cellA.x - cellB.x) + std::abs(cellA.y - cellB.y) == 1;
}

IntVec2 GridPathWaypoints::convertAbsoluteCellToRelative(IntVec2 absoluteCell) const {
    return absoluteCell - IntVec2{gridPadding, gridPadding};
}

IntVec2 GridPathWaypoints::convertRelativeCellToAbsolute(IntVec2 relativeCell) const {
    return relativeCell + IntVec2{gridPadding, gridPadding};
}

void GridPathWaypoints::tryToggleWaypoint(int i, int j, bool newValue) {
    // With a padding of 1, shape cell (0, 0) becomes grid cell (-1, -1).
    const IntVec2 cell = convertAbsoluteCellToRelative({i, j});
    if (newValue) {
        // The back is tried first, so a cell that touches both ends is appended. Without the
        // adjacency rule this test always passes.
        if (waypoints.empty() || isCellNextToAnotherCell(cell, waypoints.back()))
            waypoints.push_back(cell);
        else if (isCellNextToAnotherCell(cell, waypoints.front()))
            waypoints.insert(waypoints.begin(), cell);
        else
            return;
    } else {
        if (waypoints.empty()) return;
        if (waypoints.back() == cell)
            waypoints.pop_back();
        else if (waypoints.front() == cell)
            waypoints.erase(waypoints.begin());
        else
            return;
    }
    // Reached only when the list has changed, so a refused toggle leaves the flag as it was.
    if (shape.isWithinBounds(i, j)) shape(i, j) = newValue;
    EditorUtils::setDirty(this);
}

bool GridPathWaypoints::isWaypointAtCell(int i, int j) const {
    return shape.isWithinBounds(i, j) && shape(i, j);
}

void GridPathWaypoints::clearData() {
    waypoints.clear();
    shape.clear();
    EditorUtils::setDirty(this);
}

void GridPathWaypoints::resizeShape(int width, int height) {
    shape = Array2D<bool>(width, height);
    for (const IntVec2& waypoint : waypoints) {
        const IntVec2 c = convertRelativeCellToAbsolute(waypoint);
        if (shape.isWithinBounds(c.x, c.y)) shape(c.x, c.y) = true;
    }
}

void GridPathWaypoints::handleDebugButtonPressed(const DebugActionButton& property) {
    // Buttons are told apart by address, so the argument must be this object's own member, not a
    // copy.
    if (&property == &clear) {
        clearData();
    } else if (&property == &refreshGrid) {
        if (grid) resizeShape(grid->gridWidth, grid->gridHeight);
    } else if (&property == &reverse) {
        // Reversing changes the order but not which cells are listed, so the shape stays valid.
        std::reverse(waypoints.begin(), waypoints.end());
        EditorUtils::setDirty(this);
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GridPathWaypoints)
