// A value snapshot of a drawable path, so that callers can tell whether the path changed since they last
// looked: the path it describes, its number of cells, its first and last cell and its end pivot. Two
// snapshots are equal when they describe the same path with the same count and end cells and end pivots
// less than 1e-5 apart (squared distance below 1e-10).
#pragma once

#include <cstddef>

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

struct PathState {
    engine::Handle<const DrawablePath> path;
    int pointCount = 0;
    IntVec2 firstCell;
    IntVec2 lastCell;
    engine::Vector2 pivot;

    friend bool operator==(const PathState& a, const PathState& b) {
        return a.path.id() == b.path.id() && a.pointCount == b.pointCount && a.firstCell == b.firstCell &&
               a.lastCell == b.lastCell && (a.pivot - b.pivot).sqrMagnitude() < 1e-10f;
    }
    // Combines the path, the count and the end cells. The pivot takes no part: equal snapshots may differ
    // in it by a little.
    size_t hash() const;
};

}  // namespace RoadSort

template <>
struct std::hash<RoadSort::PathState> {
    size_t operator()(const RoadSort::PathState& state) const noexcept { return state.hash(); }
};
