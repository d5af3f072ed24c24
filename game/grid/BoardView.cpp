/*
 * Rebuilds the scene objects that show a grid's tiles or a piece's blocks. Both builders destroy
 * what their list still holds, then instantiate one prefab per position under the view's own
 * transform and record it in the same list, which is how the next run finds what to remove. Tiles
 * take their positions from the board, blocks from the piece's shape and the board's grid.
 */
#include "game/grid/BoardView.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace Jam {

namespace {
void destroyAll(std::vector<engine::Handle<engine::GameObject>>& objects) {
    // An object may already be gone while its handle is still listed; then only the handle is
    // dropped.
    for (const engine::Handle<engine::GameObject>& object : objects)
        if (engine::GameObject* o = object.get()) engine::destroyImmediate(o);
    objects.clear();
}
}  // namespace

void SimpleBoardView::describe(engine::TypeBuilder<SimpleBoardView>& t) {
    t.field("pieces", &SimpleBoardView::pieces).field("boardPiecePrefab", &SimpleBoardView::boardPiecePrefab);
}

void SimpleGridView::describe(engine::TypeBuilder<SimpleGridView>& t) {
    t.field("tiles", &SimpleGridView::tiles).field("tilePrefab", &SimpleGridView::tilePrefab);
}

void SimpleGridView::createTiles() {
    if (!tiles.empty()) destroyAll(tiles);
    // Needs board set, and its grid too once there is a prefab; without a prefab the old tiles are
    // gone and none replace them.
    const Board& b = *board;
    const engine::GameObject* prefab = tilePrefab.get();
    if (!prefab) return;
    const float cellSize = b.grid->cellSize;
    for (const engine::Vector3& position : b.getGridTilePositions()) {
        engine::GameObject* tile = engine::instantiate(*prefab, &transform());
        // The positions are in world space, so they are set as such although the tile is a child
        // of this view.
        tile->transform().setPosition(position);
        // The scale leaves gapSize out: with cellSize 1 and gapSize 0.1, tiles sit 1.1 apart but
        // are scaled by 1.
        tile->transform().setLocalScale({cellSize, 1.0f, cellSize});
        tiles.emplace_back(tile);
    }
}

void BoardPieceView::describe(engine::TypeBuilder<BoardPieceView>& t) {
    t.field("boardView", &BoardPieceView::boardView).field("boardPiece", &BoardPieceView::boardPiece);
}

void SimpleBoardPieceView::describe(engine::TypeBuilder<SimpleBoardPieceView>& t) {
    t.field("blockPrefab", &SimpleBoardPieceView::blockPrefab).field("blocks", &SimpleBoardPieceView::blocks);
}

void SimpleBoardPieceView::createBlocks() {
    destroyAll(blocks);
    const engine::GameObject* prefab = blockPrefab.get();
    if (!prefab) return;
    const Array2D<bool>& shape = boardPiece->shape;
    const Grid& grid = *boardView->board->grid;
    // The shape's own dimensions bound the loops, not the piece's width and height fields.
    for (int col = 0; col < shape.width(); ++col)
        for (int row = 0; row < shape.height(); ++row) {
            if (!shape(col, row)) continue;
            engine::GameObject* block = engine::instantiate(*prefab, &transform());
            block->transform().setLocalPosition(grid.getWorldCellPosition(col, row, true, false));
            blocks.emplace_back(block);
        }
}

void BoardViewManager::describe(engine::TypeBuilder<BoardViewManager>& t) {
    t.field("boardManager", &BoardViewManager::boardManager).field("boardView", &BoardViewManager::boardView);
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::BoardView)
PP_TYPE_IMPL(Jam::SimpleBoardView)
PP_TYPE_IMPL(Jam::SimpleGridView)
PP_TYPE_IMPL(Jam::BoardPieceView)
PP_TYPE_IMPL(Jam::SimpleBoardPieceView)
PP_TYPE_IMPL(Jam::BoardViewManager)
