/*
 * Puts the component on the cells of its path in the grid, once, and takes it off them again when
 * it is destroyed.
 */
#include "game/roadsort/board/PedestrianPath.h"

namespace RoadSort {

void PedestrianPath::initialize() {
    if (!grid || registered_) return;
    registered_ = true;
    for (IntVec2 c : path)
        grid->registerCellComponent(c.x, c.y, this);
}

// The flag keeps a path that was never registered from being taken off the cells.
void PedestrianPath::onDestroy() {
    if (!grid || !registered_) return;
    for (IntVec2 c : path)
        grid->unregisterCellComponent(c.x, c.y, this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianPath)
