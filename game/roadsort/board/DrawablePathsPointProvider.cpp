/*
 * Gathers the cells of the parts that still exist and has PathUtils build world points from them,
 * afresh on each call, so nothing is cached between requests.
 */
#include "game/roadsort/board/DrawablePathsPointProvider.h"

#include "game/roadsort/board/BoardPathUtils.h"

namespace RoadSort {

std::vector<IntVec2> DrawablePathsPointProvider::getCells() const {
    std::vector<IntVec2> cells;
    // A handle whose part is gone adds no cells; the rest keep their order.
    for (const auto& handle : drawablePaths)
        if (const DrawablePath* part = handle.get())
            cells.insert(cells.end(), part->cells().begin(), part->cells().end());
    return cells;
}

std::vector<engine::Vector3> DrawablePathsPointProvider::getPathPoints() {
    if (drawablePaths.empty() || !board || !board->grid) return {};
    const DrawablePath* last = drawablePaths.back().get();
    // Falls back to a zero pivot when the last part is gone or has no path.
    const engine::Vector2 endPivot = last && last->path ? last->path->endPivot : engine::Vector2{};
    const std::vector<IntVec2> cells = getCells();
    return PathUtils::getPathPoints(*board, cells, true, engine::Vector2{}, endPivot, true, true, false);
}

}  // namespace RoadSort
