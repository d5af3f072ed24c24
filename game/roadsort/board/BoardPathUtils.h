// The board forms of the path utilities (game/grid/paths/PathUtils.h): cell paths of a road-sorting board
// turned into world polylines on the board's grid, and snapshots of drawable paths.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/grid/paths/PathUtils.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/PathState.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort::PathUtils {

// Only the board's grid is read.
std::vector<engine::Vector3> getPathPoints(const RoadSortBoard& board, std::span<const IntVec2> path,
                                           bool roundedCorners, engine::Vector2 startPivot,
                                           engine::Vector2 endPivot, bool extendStart, bool extendEnd,
                                           bool moreCurved);

// The path's road must hold at least one cell.
PathState getPathState(const DrawablePath& path);

}  // namespace RoadSort::PathUtils
