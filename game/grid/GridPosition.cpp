/*
 * Converts between absolute grid cells and the centre-relative form kept in `position`, with
 * halfSize() as the one offset for both directions. Storing a cell sets `position` and isSet
 * before the listeners are called, since they are handed this object and may read it at once. The
 * world position, the transform and the cell test all check isSet first.
 */
#include "game/grid/GridPosition.h"

#include "engine/scene/transform.h"
#include "game/grid/GridPositionAware.h"
#include "game/util/TransformUtils.h"

namespace Jam {

void GridPosition::describe(engine::TypeBuilder<GridPosition>& t) {
    t.field("grid", &GridPosition::grid)
        .field("gridPadding", &GridPosition::gridPadding)
        .field("isSet", &GridPosition::isSet)
        .field("position", &GridPosition::position);
}

IntVec2 GridPosition::halfSize() const {
    const Grid& g = *grid;
    // Integer division: a 5 by 4 grid with padding 1 gives (3, 3), so absolute (0, 0) is stored as
    // (-3, -3) and (3, 3) as (0, 0). The size is read on each call, so resizing the grid changes
    // which absolute cell a stored position stands for.
    return {g.gridWidth / 2 + gridPadding, g.gridHeight / 2 + gridPadding};
}

IntVec2 GridPosition::convertAbsoluteCellToRelative(IntVec2 absoluteCell) const {
    return absoluteCell - halfSize();
}

IntVec2 GridPosition::convertRelativeCellToAbsolute(IntVec2 relativeCell) const {
    return relativeCell + halfSize();
}

void GridPosition::setCell(IntVec2 cell) {
    position = convertAbsoluteCellToRelative(cell);
    isSet = true;
    notifyListeners();
}

void GridPosition::setWorldPosition(engine::Vector3 worldPosition) {
    setCell(grid->getCellCoord(worldPosition));
}

engine::Vector3 GridPosition::getWorldPosition() const {
    return isSet ? grid->getWorldCellPosition(getCell(), true, true) : engine::Vector3::zero();
}

void GridPosition::orientTransform(engine::Transform& t) const {
    if (isSet) t.setPosition(getWorldPosition());
}

bool GridPosition::isPositionEnabled(int i, int j) const {
    // isSet has to be tested too, because switching a cell off leaves its old value in `position`.
    return isSet && position == convertAbsoluteCellToRelative({i, j});
}

void GridPosition::tryTogglePosition_editor(int i, int j, bool newValue) {
    const IntVec2 relative = convertAbsoluteCellToRelative({i, j});
    if (newValue) {
        position = relative;
        isSet = true;
    } else if (position == relative) {
        isSet = false;
    }
    // Reached on every call, also when an off for some other cell changed nothing, so listeners
    // must accept repeats and look at isSet.
    notifyListeners();
}

void GridPosition::notifyListeners() {
    for (GridPositionAware* listener : TransformUtils::findInterfaces<GridPositionAware>(&transform()))
        listener->handleGridPositionChanged(*this);
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::GridPosition)
