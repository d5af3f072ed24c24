/*
 * Turns touch events into dragging and keeps the highlight blocks in step with a shape.
 * initialize() must have connected the handlers before any touch arrives: a toggle picks or
 * releases draggedShape, and moves then shift it. Highlighting is separate: no touch handler here
 * calls highlightShape(), which takes the shape from its caller and remembers it along with the
 * cell under its first block.
 */
#include "game/grid/blockblast/BlockBlastBoard.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/grid/blockblast/BlockBlastShape.h"
#include "game/grid/movein/GrabRule.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace BlockBlast {

void BlockBlastBoard::describe(engine::TypeBuilder<BlockBlastBoard>& t) {
    t.field("grid", &BlockBlastBoard::grid)
        .field("level", &BlockBlastBoard::level)
        .field("boardView", &BlockBlastBoard::boardView)
        .field("shapePanel", &BlockBlastBoard::shapePanel)
        .field("colors", &BlockBlastBoard::colors)
        .field("draggedShape", &BlockBlastBoard::draggedShape)
        .field("highlightedBlocks", &BlockBlastBoard::highlightedBlocks)
        .field("highlightedShape", &BlockBlastBoard::highlightedShape)
        .field("highlightedShapeFirstBlockPosition", &BlockBlastBoard::highlightedShapeFirstBlockPosition);
}

void BlockBlastBoard::initialize() {
    level = TransformUtils::findParent<BlockBlastLevel>(&transform(), true);
    const BlockBlastLevel* l = level.get();
    const BlockBlastTouchController* controller = l ? l->touchController.get() : nullptr;
    // Each link from level to controller to plane may be absent, and one missing link ends in the
    // same error, leaving the board without touch input.
    TouchPlaneBase* plane = controller ? controller->touchPlane.get() : nullptr;
    if (!plane) {
        engine::Log::error("BlockBlast.BlockBlastBoard \"" + gameObject().name() +
                               "\": the level has no touch controller with a touch plane to follow",
                           this);
        return;
    }
    // The two connections are members, so they stay with the board and not with this call.
    plane->connectHandlers(this, toggle_, movement_);
}

void BlockBlastBoard::handleTouchMoved(engine::Vector3, engine::Vector3 delta) {
    // Adding the delta, rather than jumping to the touch point, keeps the finger's offset from the
    // shape: from (1, 2, 0), a delta of (0.5, 0, 0) gives (1.5, 2, 0).
    if (BlockBlastShape* shape = draggedShape.get())
        shape->transform().setPosition(shape->transform().position() + delta);
}

void BlockBlastBoard::handleTouchToggled(engine::Vector3, bool touchDown) {
    // The held shape is let go on touch down as well as on touch up, before a new one is picked,
    // so two shapes are never marked as dragged by this board at once.
    if (BlockBlastShape* shape = draggedShape.get()) shape->setDragged(false);
    draggedShape = nullptr;
    const BlockBlastShapePanel* panel = shapePanel.get();
    if (!touchDown || !panel) return;
    if (BlockBlastShape* best = MoveIn::findShapeToGrab(panel->shapes)) {
        draggedShape = best;
        best->setDragged(true);
    }
}

void BlockBlastBoard::highlightShape(BlockBlastShape& shape) {
    const Jam::Grid* g = grid.get();
    const BlockBlastShapeView* view = shape.view.get();
    if (!g) return;
    const auto firstBlock = [view]() -> const BlockBlastBlock* {
        return view && !view->blocks.empty() ? view->blocks.front().get() : nullptr;
    };
    // Calls are cheap while the first block stays over, say, cell (2, 3); reaching (3, 3) or
    // passing another shape falls through to a rebuild. A shape whose first block is gone can't be
    // compared and is rebuilt each time.
    if (highlightedShape.get() == &shape && firstBlock() &&
        g->getHoveredCell(firstBlock()->transform().position()) == highlightedShapeFirstBlockPosition)
        return;
    engine::Log::info("Refreshing highlight blocks", this);
    for (const engine::Handle<BlockBlastBlock>& block : highlightedBlocks)
        unhighlightBlock(block.get());
    highlightedBlocks.clear();
    std::vector<IntVec2> cells;
    if (view)
        for (const engine::Handle<BlockBlastBlock>& block : view->blocks)
            if (const BlockBlastBlock* b = block.get())
                cells.push_back(g->getHoveredCell(b->transform().position()));
    // Placed after the removal above, so a shape without a view or blocks still clears the old
    // highlight.
    if (!view || view->blocks.empty()) return;
    // highlightBlock() may give nullptr, which is stored all the same; unhighlightBlock() skips
    // such entries.
    for (const IntVec2 cell : cells)
        highlightedBlocks.emplace_back(highlightBlock(cell));
    highlightedShape = &shape;
    if (!cells.empty()) highlightedShapeFirstBlockPosition = cells.front();
}

BlockBlastBlock* BlockBlastBoard::highlightBlock(IntVec2 gridPosition) {
    const BlockBlastPrefRefs* refs = BlockBlastPrefRefs::Instance();
    const BlockBlastBlock* prefab = refs ? refs->highlightBlock.get() : nullptr;
    const Jam::Grid* g = grid.get();
    if (!prefab || !g) return nullptr;
    BlockBlastBlock* block = engine::instantiate(*prefab, &transform());
    // Set in world space after parenting, so the board's own transform does not shift the block
    // off its cell.
    block->transform().setPosition(g->getWorldCellPosition(gridPosition, true, true));
    return block;
}

void BlockBlastBoard::unhighlightBlock(BlockBlastBlock* block) {
    if (block) PrefabUtils::destroy(&block->gameObject());
}

}  // namespace BlockBlast

PP_TYPE_IMPL(BlockBlast::BlockBlastBoard)
PP_TYPE_IMPL(BlockBlast::BlockBlastBoardView)
