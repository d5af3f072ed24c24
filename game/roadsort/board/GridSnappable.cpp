/*
 * Turns the object's position into a grid cell and writes back that cell's world position; without
 * a grid it leaves the object where it is.
 */
#include "game/roadsort/board/GridSnappable.h"

#include "engine/scene/transform.h"
#include "game/util/EditorUtils.h"

namespace RoadSort {

void GridSnappable::snapToClosestGrid() {
    if (!grid) return;
    const IntVec2 cell = grid->getCellCoord(transform().position());
    transform().setPosition(grid->getWorldCellPosition(cell, true, true));
}

void GridSnappable::generate() {
    if (!enabled()) return;
    snapToClosestGrid();
    EditorUtils::setDirty(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GridSnappable)
