/*
 * Moves polyomino pieces over the house grid while keeping three things in step: the free position
 * that gathers finger movement, the grid position that names the anchor cell, and the squares
 * registered in the house. A drag enters through moveBy, which tries each axis with moveByHelper;
 * that tests the step with canMoveShape, writes the grid position if it is allowed, then refreshes
 * views and registration. The tests add the cached squares() offsets to a candidate anchor cell.
 * Shapes see each other through the house's lookup, so the registration has to follow each change
 * of anchor.
 */
#include "game/grid/movein/MoveInShape.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInLevel.h"

namespace MoveIn {

std::vector<IntVec2> pieceSquares(const Jam::BoardPiece* piece) {
    std::vector<IntVec2> found;
    if (!piece) return found;
    const Array2D<bool>& shape = piece->shape;
    for (int col = 0; col < shape.width(); ++col)
        for (int row = 0; row < shape.height(); ++row)
            if (shape(col, row)) found.push_back({col, row});
    return found;
}

void MoveInBlock::describe(engine::TypeBuilder<MoveInBlock>& t) {
    t.field("cell", &MoveInBlock::cell).field("relativeWorldPosition", &MoveInBlock::relativeWorldPosition);
}

void MoveInShapeView::describe(engine::TypeBuilder<MoveInShapeView>& t) {
    t.field("blockkPrefab", &MoveInShapeView::blockkPrefab)
        .field("blocks", &MoveInShapeView::blocks)
        .field("shape", &MoveInShapeView::shape)
        .field("offsetFromFirstBlock", &MoveInShapeView::offsetFromFirstBlock)
        .field("allowEasing", &MoveInShapeView::allowEasing);
}

void MoveInShapeView::createBlocks() {
    // The old blocks go first, even when the shape or prefab is missing, so a repeated call
    // replaces the blocks instead of stacking a second set on top.
    for (const engine::Handle<MoveInBlock>& block : blocks)
        if (MoveInBlock* b = block.get()) engine::destroyImmediate(&b->gameObject());
    blocks.clear();
    const MoveInShape* s = shape.get();
    const MoveInBlock* prefab = blockkPrefab.get();
    if (!s || !prefab) return;
    const MoveInHouse* h = s->house.get();
    // Without a house grid the pitch falls back to 1. With a pitch of 2, square (1, 3) lands at
    // local (2, 0, 6), since rows run along z.
    const float pitch = h && h->grid ? h->grid->totalCellSize() : 1.0f;
    for (const IntVec2 square : s->squares()) {
        MoveInBlock* block = engine::instantiate(*prefab, &transform());
        const engine::Vector3 local{pitch * float(square.x), 0, pitch * float(square.y)};
        block->transform().setLocalPosition(local);
        block->relativeWorldPosition = local;
        block->cell = square;
        blocks.emplace_back(block);
    }
}

void MoveInShapeView::setGridPosition(IntVec2 cell) {
    const MoveInShape* s = shape.get();
    const MoveInHouse* h = s ? s->house.get() : nullptr;
    if (blocks.empty() || !h || !h->grid) return;
    // Unlike moveBy, this adds neither the lean nor offsetFromFirstBlock, so the next moveBy can
    // shift the view again.
    transform().setPosition(h->grid->getWorldCellPosition(cell, true, true));
}

// Limits the lean to a quarter unit per axis: a difference of 0.6 gives 0.15, while 3 is clamped
// to 1 and gives 0.25.
engine::Vector3 MoveInShapeView::ease(engine::Vector3 f) {
    const auto one = [](float v) { return std::clamp(v, -1.0f, 1.0f) * 0.25f; };
    return {one(f.x), one(f.y), one(f.z)};
}

void MoveInShapeView::moveBy(engine::Vector3) {
    const MoveInShape* s = shape.get();
    if (!s) return;
    const engine::Vector3 g = s->getGridWorldPosition();
    const engine::Vector3 e = allowEasing ? ease(s->worldPosition - g) : engine::Vector3::zero();
    transform().setPosition(g + e + offsetFromFirstBlock);
}

// The registered cell and the squares cache are not listed here; refreshRegistration and squares()
// fill them at run time.
void MoveInShape::describe(engine::TypeBuilder<MoveInShape>& t) {
    t.field("house", &MoveInShape::house)
        .field("view", &MoveInShape::view)
        .field("shadowView", &MoveInShape::shadowView)
        .field("piece", &MoveInShape::piece)
        .field("originalPosition", &MoveInShape::originalPosition)
        .field("movingBack", &MoveInShape::movingBack)
        .field("dragged", &MoveInShape::dragged)
        .field("gridPosition", &MoveInShape::gridPosition)
        .field("worldPosition", &MoveInShape::worldPosition);
}

void MoveInShape::start() {
    // The grid position should be in place by now, because without one both positions start at the
    // origin.
    worldPosition = originalPosition = getGridWorldPosition();
}

void MoveInShape::setDragged(bool b) {
    // Repeating the current state returns here, so it cannot wipe the free position gathered so
    // far in a drag.
    if (b == dragged) return;
    dragged = b;
    // The finger is measured from the anchor cell's centre again.
    worldPosition = getGridWorldPosition();
    moveBackTween.kill();
    moveBackTween = {};
}

const std::vector<IntVec2>& MoveInShape::squares() const {
    const Jam::BoardPiece* current = piece.get();
    // The cache is keyed on the piece pointer, so changing the squares of the same piece in place
    // goes unnoticed. The flag tells "not computed yet" from "computed for no piece", as
    // squaresPiece_ is null in both. A change of piece refills the same vector, so it must not
    // happen while a caller is looping over the result.
    if (!squaresKnown_ || squaresPiece_ != current) {
        squares_ = pieceSquares(current);
        squaresPiece_ = current;
        squaresKnown_ = true;
    }
    return squares_;
}

engine::Vector3 MoveInShape::getGridWorldPosition() const {
    const Jam::GridPosition* p = gridPosition.get();
    return p && p->grid ? p->getWorldPosition() : engine::Vector3::zero();
}

// With no squares the loop has nothing to reject, so a shape without a piece counts as within
// bounds.
bool MoveInShape::isShapeWithinBounds(const Jam::Grid& grid, IntVec2 cell) const {
    for (const IntVec2 square : squares())
        if (!grid.isCellWithinGrid(cell + square)) return false;
    return true;
}

bool MoveInShape::isShapeWithinBounds(IntVec2 cell) const {
    const MoveInHouse* h = house.get();
    // A missing house counts as out of bounds. This is what makes canPlaceShape and canMoveShape
    // refuse in that case, because the shape and wall tests both answer false without a house.
    if (!h) return false;
    for (const IntVec2 square : squares())
        if (!h->isWithinBounds(cell + square)) return false;
    return true;
}

bool MoveInShape::isAnotherShapeInTheWay(IntVec2 cell) const {
    const MoveInHouse* h = house.get();
    if (!h) return false;
    for (const IntVec2 square : squares()) {
        const MoveInShape* other = h->getShapeOnCell(cell + square);
        // The shape's own squares are passed over, or it would block itself: a piece with squares
        // (0, 0) and (1, 0) stepping from (2, 3) to (3, 3) tests cell (3, 3), which it already
        // holds.
        if (other && other != this) return true;
    }
    return false;
}

bool MoveInShape::canPlaceShape(IntVec2 cell) const {
    return isShapeWithinBounds(cell) && !isAnotherShapeInTheWay(cell);
}

bool MoveInShape::isWallInTheWay(IntVec2 fromCell, IntVec2 toCell) const {
    const MoveInHouse* h = house.get();
    if (fromCell == toCell || !h) return false;
    for (const IntVec2 square : squares())
        if (h->isWallInTheWay(fromCell + square, toCell + square)) return true;
    return false;
}

bool MoveInShape::canMoveShape(IntVec2 fromCell, IntVec2 toCell) const {
    const IntVec2 d = toCell - fromCell;
    // Allows one cell along one axis at most: (2, 3) to (3, 3) sums to 1 and passes, the diagonal
    // to (3, 4) sums to 2 and is refused, as is a jump over a cell. A sum of 0 passes, so movement
    // inside the current cell is still accepted.
    if (std::abs(d.x) + std::abs(d.y) > 1) return false;
    return isShapeWithinBounds(toCell) && !isAnotherShapeInTheWay(toCell) &&
           !isWallInTheWay(fromCell, toCell);
}

std::vector<RoomInsideHouse*> MoveInShape::getRoomsInTheWay(IntVec2 cell) const {
    std::vector<RoomInsideHouse*> rooms;
    const MoveInHouse* h = house.get();
    if (!h) return rooms;
    for (const IntVec2 square : squares()) {
        RoomInsideHouse* room = h->getRoomAtCell(cell + square);
        if (room && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
    }
    return rooms;
}

// Works from registeredCell, not the live grid position, so that unregisterCells can later clear
// the same cells. Both read squares(), so the piece has to stay the same between the two calls.
void MoveInShape::registerCells() {
    MoveInHouse* h = house.get();
    if (!h || !h->cellRegistration || !registeredCell) return;
    for (const IntVec2 square : squares()) {
        const IntVec2 c = *registeredCell + square;
        h->cellRegistration->registerCellComponent(c.x, c.y, this);
    }
}

void MoveInShape::unregisterCells() {
    MoveInHouse* h = house.get();
    if (!h || !h->cellRegistration || !registeredCell) return;
    for (const IntVec2 square : squares()) {
        const IntVec2 c = *registeredCell + square;
        h->cellRegistration->unregisterCellComponent(c.x, c.y, this);
    }
}

void MoveInShape::refreshRegistration() {
    const Jam::GridPosition* p = gridPosition.get();
    if (!p || !p->grid || !p->isSet) return;
    const IntVec2 cell = p->getCell();
    if (registeredCell && *registeredCell == cell) return;
    // The old squares must be released while registeredCell still names the old anchor, or they
    // would stay occupied. The house and its registration need to exist before this point:
    // registerCells skips without them, yet the cell is then recorded and not tried again until
    // the anchor changes.
    unregisterCells();
    registeredCell = cell;
    registerCells();
}

void MoveInShape::refreshViews() {
    if (MoveInShapeView* v = view.get()) v->moveBy({});
    if (MoveInShapeView* v = shadowView.get()) v->moveBy({});
}

void MoveInShape::moveBy(engine::Vector3 delta) {
    engine::Vector3 g = getGridWorldPosition();
    if (moveByHelper({worldPosition.x + delta.x, 0, g.z})) worldPosition.x += delta.x;
    // Read again because the x step may have moved the anchor, so z is tested from the cell just
    // reached. Each axis of the free position advances only when its step was allowed, so pushing
    // against a wall piles up no distance to undo: at a free x of 1.4, a refused 0.3 leaves 1.4.
    g = getGridWorldPosition();
    if (moveByHelper({g.x, 0, worldPosition.z + delta.z})) worldPosition.z += delta.z;
}

bool MoveInShape::moveByHelper(engine::Vector3 target) {
    Jam::GridPosition* p = gridPosition.get();
    const MoveInHouse* h = house.get();
    if (!p || !p->grid || !h || !h->grid) return false;
    const IntVec2 from = p->getCell();
    const IntVec2 to = h->grid->getCellCoord(target);
    const bool ok = canMoveShape(from, to);
    if (ok) p->setWorldPosition(target);
    // Both refreshes run after a refused step too; the registration one returns early while the
    // anchor cell is unchanged.
    refreshViews();
    refreshRegistration();
    return ok;
}

void MoveInShape::moveToGrid(IntVec2 cell) {
    Jam::GridPosition* p = gridPosition.get();
    if (!p || !p->grid) return;
    p->setCell(cell);
    refreshViews();
    refreshRegistration();
}

// Tests no placement rule, so a caller that needs one asks canPlaceShape first.
void MoveInShape::setCell(IntVec2 cell) {
    Jam::GridPosition* p = gridPosition.get();
    if (!p || !p->grid) return;
    p->setCell(cell);
    if (MoveInShapeView* v = view.get()) v->setGridPosition(cell);
    refreshRegistration();
}

void MoveInShape::createView() {
    const MoveInPrefRefs* refs = MoveInPrefRefs::Instance();
    view = refs ? createView(refs->shapeView.get()) : nullptr;
    shadowView = refs ? createView(refs->shadowShapeView.get()) : nullptr;
}

MoveInShapeView* MoveInShape::createView(const MoveInShapeView* prefab) {
    if (!prefab) return nullptr;
    MoveInShapeView* copy = engine::instantiate(*prefab, &transform());
    // The shape must be set before createBlocks, which reads the squares and the pitch through it.
    // The shape's piece and house should be assigned earlier still: without a piece there are no
    // blocks, and without a house they are spaced 1 apart.
    copy->shape = this;
    copy->transform().setLocalPosition(engine::Vector3::zero());
    copy->createBlocks();
    return copy;
}

}  // namespace MoveIn

PP_TYPE_IMPL(MoveIn::MoveInBlock)
PP_TYPE_IMPL(MoveIn::MoveInShapeView)
PP_TYPE_IMPL(MoveIn::MoveInShape)
PP_TYPE_IMPL(MoveIn::MoveInShadowShape)
PP_TYPE_IMPL(MoveIn::MoveInShadowShapeView)
