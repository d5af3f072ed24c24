/*
 * Ties a coin's place on the grid to its life. Initialize registers it, while collecting,
 * terminating and destroying all end in unregister. The terminated flag outlasts the registration,
 * so others can poll it.
 */
#include "game/roadsort/board/BoardCollectible.h"

#include "game/roadsort/board/PathAgent.h"

namespace RoadSort {

void BoardCollectible::describe(engine::TypeBuilder<BoardCollectible>& t) {
    t.field("board", &BoardCollectible::board).field("cell", &BoardCollectible::cell);
}

void BoardCollectible::initialize() {
    RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    // A coin ended before its level starts is never put on the grid.
    if (!grid || terminated) return;
    // The converted cell is kept so that unregister clears the same grid cell even if the coin's
    // cell field changes later.
    registeredCell_ = board->convertBoardCoordToGridCoord(cell);
    grid->registerCellComponent(registeredCell_.x, registeredCell_.y, this);
    registered_ = true;
}

void BoardCollectible::refreshPosition() {
    const RoadSortGrid* grid = board ? board->grid.get() : nullptr;
    if (!grid) return;
    transform().setPosition(
        grid->getWorldCellPosition(board->convertBoardCoordToGridCoord(cell), true, true));
}

void BoardCollectible::collect(PathAgent* collectingAgent) {
    collectedByAgent = collectingAgent;
    terminated = true;
    unregister();
}

void BoardCollectible::terminate() {
    terminated = true;
    unregister();
}

void BoardCollectible::unregister() {
    if (!registered_) return;
    // Clearing the flag makes a second call harmless, as when a collected coin is later destroyed.
    registered_ = false;
    if (RoadSortGrid* grid = board ? board->grid.get() : nullptr)
        grid->unregisterCellComponent(registeredCell_.x, registeredCell_.y, this);
}

void BoardCollectible::onDestroy() {
    unregister();
    LevelStartAwareBehavior::onDestroy();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoardCollectible)
