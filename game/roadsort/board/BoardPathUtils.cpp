/*
 * Adapts board and drawable path objects to the grid-level path utilities, by forwarding to them
 * or by copying out a road's key values.
 */
#include "game/roadsort/board/BoardPathUtils.h"

namespace RoadSort::PathUtils {

// The grid is dereferenced unchecked, so the board must have one.
std::vector<engine::Vector3> getPathPoints(const RoadSortBoard& board, std::span<const IntVec2> path,
                                           bool roundedCorners, engine::Vector2 startPivot,
                                           engine::Vector2 endPivot, bool extendStart, bool extendEnd,
                                           bool moreCurved) {
    return getPathPoints(*board.grid, path, roundedCorners, startPivot, endPivot, extendStart, extendEnd,
                         moreCurved);
}

PathState getPathState(const DrawablePath& path) {
    const RoadSortPath& road = *path.path;
    PathState state;
    state.path = &path;
    // A road through (0,0), (0,1), (1,1) gives a count of 3, first cell (0,0) and last cell (1,1).
    state.pointCount = int(road.path.size());
    state.firstCell = road.path.front();
    state.lastCell = road.path.back();
    state.pivot = road.endPivot;
    return state;
}

}  // namespace RoadSort::PathUtils
