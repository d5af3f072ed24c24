/*
 * Refuses car entrances on the cells it is registered on and remembers the grid and cells so that
 * it can leave them on destruction.
 */
#include "game/roadsort/board/ObstacleCellBehavior.h"

#include "game/roadsort/board/carroad/CarEntrancePoint.h"

namespace Jam {

void ObstacleCellBehavior::handlePlaced(CellPlaceable*, IntVec2) {}

bool ObstacleCellBehavior::canPlace(CellPlaceable* placeable, IntVec2) {
    return dynamic_cast<RoadSort::CarEntrancePoint*>(placeable) == nullptr;
}

void ObstacleCellBehavior::registerOn(Grid& grid, const std::vector<IntVec2>& cells) {
    grid_ = &grid;
    for (IntVec2 cell : cells) {
        grid.registerCellComponent(cell.x, cell.y, this);
        cells_.push_back(cell);
    }
}

void ObstacleCellBehavior::onDestroy() {
    // The handle is empty once the grid is gone, and then there is nothing to leave.
    if (Grid* grid = grid_.get())
        for (IntVec2 cell : cells_)
            grid->unregisterCellComponent(cell.x, cell.y, this);
    cells_.clear();
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::ObstacleCellBehavior)
