// Turns an ordered list of grid cells into the world polyline that roads, agents, hints and point
// providers follow: cell centres, optionally with rounded corners, start and end pivots (offsets inside the
// end cells, in cell units) and short extensions past the first and last cell. Stateless; allocates only
// its result.
//
// The board forms (taking a road-sorting board or a drawable path) sit with the board, in
// game/roadsort/board/BoardPathUtils.h; these take the grid the cells belong to.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/grid/Grid.h"
#include "game/util/IntVec2.h"

namespace RoadSort::PathUtils {

// Distance of the points beside a rounded corner from the corner cell's centre, in cells.
inline constexpr float kCornerOffset = 0.5f - 0.45f;
inline constexpr float kCornerOffsetMoreCurved = 0.5f - 0.29f;
// How far the extensions reach past the end cells, in cells.
inline constexpr float kExtension = 0.4f;

std::vector<engine::Vector3> getPathPoints(const Jam::Grid& grid, std::span<const IntVec2> path,
                                           bool roundedCorners, engine::Vector2 startPivot,
                                           engine::Vector2 endPivot, bool extendStart, bool extendEnd,
                                           bool moreCurved);

}  // namespace RoadSort::PathUtils
