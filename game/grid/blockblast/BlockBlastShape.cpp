/*
 * Carries a puzzle shape from creation through grab and release. A panel draws a random piece and
 * creates the shape, the shape instantiates a view under itself, and the view turns the piece's
 * squares into blocks placed by the board's grid. While the shape is dragged, its update hands it
 * to the board for highlighting; on release a tween takes it home, and movingBack stays set until
 * that tween ends. The board and piece must be set before createView runs, because the blocks are
 * built from both.
 */
#include "game/grid/blockblast/BlockBlastShape.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "game/grid/blockblast/BlockBlastBoard.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/util/CollectionUtils.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace BlockBlast {

void BlockBlastShape::describe(engine::TypeBuilder<BlockBlastShape>& t) {
    t.field("board", &BlockBlastShape::board)
        .field("view", &BlockBlastShape::view)
        .field("piece", &BlockBlastShape::piece)
        .field("originalPosition", &BlockBlastShape::originalPosition)
        .field("movingBack", &BlockBlastShape::movingBack)
        .field("dragged", &BlockBlastShape::dragged);
}

void BlockBlastShape::start() {
    // Taken once, in world space. Code that moves the resting shape afterwards must update this
    // field too, or the next release flies it back to the old place.
    originalPosition = transform().position();
}

void BlockBlastShape::update() {
    if (!dragged) return;
    if (BlockBlastBoard* b = board.get()) b->highlightShape(*this);
}

void BlockBlastShape::setDragged(bool b) {
    // A repeated call with the same state must stop here, since a second release would restart the
    // flight from wherever the shape has got to.
    if (b == dragged) return;
    dragged = b;
    if (BlockBlastShapeView* v = view.get()) v->setDragged(b);
    moveBackTween.kill();
    moveBackTween = {};
    if (b) return;
    // Set before the tween exists and cleared by the callback appended behind the move, so
    // findShapeToGrab passes over the shape for the whole flight.
    movingBack = true;
    moveBackTween = engine::Tweens::sequence().setTarget(this);
    moveBackTween.append(
        engine::tween::move(&transform(), originalPosition, kMoveBackSeconds).setEase(engine::Ease::Linear));
    moveBackTween.appendCallback([this] { movingBack = false; });
}

void BlockBlastShape::createView() {
    const BlockBlastPrefRefs* refs = BlockBlastPrefRefs::Instance();
    createView(refs ? refs->shapeView.get() : nullptr);
}

BlockBlastShapeView* BlockBlastShape::createView(const BlockBlastShapeView* prefab) {
    // Cleared first, so a call without a prefab leaves the shape with no view and therefore out of
    // reach of findShapeToGrab.
    view = nullptr;
    if (!prefab) return nullptr;
    BlockBlastShapeView* copy = engine::instantiate(*prefab, &transform());
    // The back link and the board view have to be in place before createBlocks, which reaches the
    // piece through one and the grid through the other.
    copy->shape = this;
    if (const BlockBlastBoard* b = board.get()) copy->boardView = b->boardView;
    copy->transform().setLocalPosition(engine::Vector3::zero());
    view = copy;
    copy->createBlocks();
    return copy;
}

void BlockBlastShapeView::describe(engine::TypeBuilder<BlockBlastShapeView>& t) {
    t.field("blockkPrefab", &BlockBlastShapeView::blockkPrefab)
        .field("blocks", &BlockBlastShapeView::blocks)
        .field("shape", &BlockBlastShapeView::shape)
        .field("boardView", &BlockBlastShapeView::boardView);
}

void BlockBlastShapeView::setDragged(bool b) {
    // Sets an absolute offset from the shape, so repeated calls do not add up, and the shape's own
    // position is untouched by the lift.
    transform().setLocalPosition(b ? engine::Vector3{0, kLift, 0} : engine::Vector3::zero());
}

void BlockBlastShapeView::createBlocks() {
    // The old blocks go before the checks below, so a rebuild does not double them and a rebuild
    // that lacks a piece source, prefab or grid ends with none.
    for (const engine::Handle<BlockBlastBlock>& block : blocks)
        if (BlockBlastBlock* b = block.get()) engine::destroyImmediate(&b->gameObject());
    blocks.clear();
    const BlockBlastShape* s = shape.get();
    const BlockBlastBlock* prefab = blockkPrefab.get();
    const BlockBlastBoardView* bv = boardView.get();
    const BlockBlastBoard* b = bv ? bv->board.get() : nullptr;
    const Jam::Grid* g = b ? b->grid.get() : nullptr;
    if (!s || !prefab || !g) return;
    const float half = g->totalCellSize() * 0.5f;
    // The box starts as the view's origin and grows by a cube of one pitch around each block.
    engine::Vector3 lo = engine::Vector3::zero();
    // With a pitch of 1, blocks at x = 0 and 1 give a box from -0.5 to 1.5 and a centre of 0.5, so
    // they end at -0.5 and 0.5.
    engine::Vector3 hi = engine::Vector3::zero();
    for (const IntVec2 square : MoveIn::pieceSquares(s->piece.get())) {
        const engine::Vector3 position = g->getWorldCellPosition(square.x, square.y, false, false);
        BlockBlastBlock* block = engine::instantiate(*prefab, &transform());
        block->transform().setLocalPosition(position);
        blocks.emplace_back(block);
        lo = {std::min(lo.x, position.x - half), std::min(lo.y, position.y - half),
              std::min(lo.z, position.z - half)};
        hi = {std::max(hi.x, position.x + half), std::max(hi.y, position.y + half),
              std::max(hi.z, position.z + half)};
    }
    // The centre is known only once the box has taken in the last block, hence the second pass;
    // the same shift for each block keeps their spacing.
    const engine::Vector3 centre = (lo + hi) * 0.5f;
    for (const engine::Handle<BlockBlastBlock>& block : blocks)
        if (BlockBlastBlock* k = block.get())
            k->transform().setLocalPosition(k->transform().localPosition() - centre);
}

void BlockBlastShapePanel::describe(engine::TypeBuilder<BlockBlastShapePanel>& t) {
    t.field("spawnPoints", &BlockBlastShapePanel::spawnPoints)
        .field("board", &BlockBlastShapePanel::board)
        .field("shapes", &BlockBlastShapePanel::shapes);
}

void BlockBlastShapePanel::start() {
    std::vector<BlockBlastShape*> found;
    TransformUtils::findAll<BlockBlastShape>(&transform(), found, 5, false);
    // Replaces the whole list with the shapes found under the panel, so entries put there earlier
    // survive only if the search finds them.
    shapes.assign(found.begin(), found.end());
}

BlockBlastShape* BlockBlastShapePanel::generateShape() {
    const BlockBlastPrefRefs* refs = BlockBlastPrefRefs::Instance();
    std::vector<Jam::BoardPiece*> templates;
    // Handles that resolve to nothing are filtered out here, so the draw below cannot pick a null
    // piece.
    if (refs)
        for (const engine::Handle<Jam::BoardPiece>& piece : refs->shapeTemplates)
            if (Jam::BoardPiece* p = piece.get()) templates.push_back(p);
    if (templates.empty()) {
        if (!reportedNoTemplates_)
            engine::Log::error(
                refs ? "BlockBlast.BlockBlastPrefRefs \"" + refs->gameObject().name() +
                           "\": field \"shapeTemplates\" holds no shape template to draw from"
                     : std::string("BlockBlast.BlockBlastPrefRefs: no registry of shape templates"),
                this);
        // Never reset, so a panel that is asked again and again logs the error once.
        reportedNoTemplates_ = true;
        return nullptr;
    }
    auto* shape = PrefabUtils::newGameObjectWithComponent<BlockBlastShape>(&transform(), "Shape");
    shape->board = board;
    shape->piece = CollectionUtils::random(templates);
    return shape;
}

// Only this path adds to `shapes`; a shape taken directly from generateShape has no view and is
// not in the list.
void BlockBlastShapePanel::generate() {
    BlockBlastShape* shape = generateShape();
    if (!shape) return;
    shape->createView();
    shapes.emplace_back(shape);
}

}  // namespace BlockBlast

PP_TYPE_IMPL(BlockBlast::BlockBlastShape)
PP_TYPE_IMPL(BlockBlast::BlockBlastShapeView)
PP_TYPE_IMPL(BlockBlast::BlockBlastShapePanel)
