/*
 * Ties an object to one grid cell: generate derives the cell from the object's position, and
 * initialize registers the stored cell without deriving it again.
 */
#include "game/roadsort/board/SingleCellBehavior.h"

#include "engine/scene/transform.h"
#include "game/util/EditorUtils.h"

namespace Jam {

void SingleCellBehavior::describe(engine::TypeBuilder<SingleCellBehavior>& t) {
    t.field("board", &SingleCellBehavior::board).field("cell", &SingleCellBehavior::cell);
}

void SingleCellBehavior::initialize() {
    // Board and grid are used directly, so both must be set before this runs.
    board->grid->registerCellComponent(cell.x, cell.y, this);
}

void SingleCellBehavior::generate() {
    if (!board) return;
    const RoadSortGrid& grid = *board->grid;
    cell = grid.getCellCoord(transform().position());
    transform().setPosition(grid.getWorldCellPosition(cell, true, true));
    EditorUtils::setDirty(this);
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::SingleCellBehavior)
