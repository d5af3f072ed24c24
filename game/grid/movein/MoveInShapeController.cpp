/*
 * Turns touch-plane events into moves of a held shape, for two listeners that share the same
 * helpers. Both look up their level in initialize and connect through followTouchPlane, so the
 * level must have woken and found its touch controller by then. Toggle events go through
 * toggleShapeTouch, which changes the held shape, and movement events go to that shape's moveBy.
 * New pieces are built here from the template registry, and the board answers cell queries from
 * its own grid and registration.
 */
#include "game/grid/movein/MoveInShapeController.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/core/TouchPlaneBase.h"
#include "game/grid/GridPosition.h"
#include "game/grid/movein/GrabRule.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/util/CollectionUtils.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace MoveIn {

namespace {

template <class Listener>
void followTouchPlane(Listener* listener, const MoveInLevel* level, engine::Connection& toggle,
                      engine::Connection& movement) {
    const MoveInTouchController* controller = level ? level->touchController.get() : nullptr;
    TouchPlaneBase* plane = controller ? controller->touchPlane.get() : nullptr;
    // A missing level, controller or plane ends in the same logged error and leaves both
    // connections as they were, so the listener is not hooked up to a plane here.
    if (!plane) {
        engine::Log::error(std::string(Listener::staticTypeName()) + " \"" + listener->gameObject().name() +
                               "\": the level has no touch controller with a touch plane to follow",
                           listener);
        return;
    }
    plane->connectHandlers(listener, toggle, movement);
}

}  // namespace

void toggleShapeTouch(engine::Handle<MoveInShape>& held,
                      const std::vector<engine::Handle<MoveInShape>>& shapes, bool touchDown) {
    // The release comes first on a touch down as well, so two downs without an up between them
    // cannot leave two shapes marked as dragged.
    if (MoveInShape* shape = held.get()) shape->setDragged(false);
    held = nullptr;
    if (!touchDown) return;
    // When the grab rule finds nothing, `held` stays empty and later movement events are ignored.
    if (MoveInShape* best = findShapeToGrab(shapes)) {
        held = best;
        best->setDragged(true);
    }
}

void MoveInShapeController::describe(engine::TypeBuilder<MoveInShapeController>& t) {
    t.field("level", &MoveInShapeController::level)
        .field("house", &MoveInShapeController::house)
        .field("shapes", &MoveInShapeController::shapes)
        .field("draggedShape", &MoveInShapeController::draggedShape);
}

void MoveInShapeController::initialize() {
    level = TransformUtils::findParent<MoveInLevel>(&transform(), true);
    std::vector<MoveInShape*> found;
    TransformUtils::findAll<MoveInShape>(&transform(), found, 5, false);
    // Clearing keeps a repeated call from listing shapes twice. It also drops shapes added through
    // addShape unless the search below this object finds them.
    shapes.clear();
    for (MoveInShape* shape : found) {
        shapes.emplace_back(shape);
        // Authored shapes are seen by the others from the start.
        shape->refreshRegistration();
    }
    followTouchPlane(this, level.get(), toggle_, movement_);
}

void MoveInShapeController::handleTouchMoved(engine::Vector3, engine::Vector3 delta) {
    if (MoveInShape* shape = draggedShape.get()) shape->moveBy(delta);
}

void MoveInShapeController::handleTouchToggled(engine::Vector3, bool touchDown) {
    toggleShapeTouch(draggedShape, shapes, touchDown);
}

MoveInShape* MoveInShapeController::generateShape() {
    const MoveInPrefRefs* refs = MoveInPrefRefs::Instance();
    std::vector<Jam::BoardPiece*> templates;
    if (refs)
        for (const engine::Handle<Jam::BoardPiece>& piece : refs->shapeTemplates)
            if (Jam::BoardPiece* p = piece.get()) templates.push_back(p);
    // The error is logged once per controller, but each call without a template still returns
    // null, so callers have to check the result.
    if (templates.empty()) {
        if (!reportedNoTemplates_)
            engine::Log::error(refs ? "MoveIn.MoveInPrefRefs \"" + refs->gameObject().name() +
                                          "\": field \"shapeTemplates\" holds no shape template to draw from"
                                    : std::string("MoveIn.MoveInPrefRefs: no registry of shape templates"),
                               this);
        reportedNoTemplates_ = true;
        return nullptr;
    }
    engine::GameObject* object = PrefabUtils::newGameObject(&transform(), "Shape");
    auto* shape = object->addComponent<MoveInShape>();
    auto* position = object->addComponent<Jam::GridPosition>();
    shape->gridPosition = position;
    shape->house = house;
    // The house must be set on the controller before this call. Otherwise no grid is assigned
    // here, and moveByHelper refuses each step of a shape that has no house.
    if (const MoveInHouse* h = house.get()) position->grid = h->grid;
    // The list cannot be empty at this point. The shape refers to the registry's own piece, not to
    // an instantiated copy, so several shapes may share one template.
    shape->piece = CollectionUtils::random(templates);
    return shape;
}

// The board's cellRegistration is not listed here; initialize sizes it from the grid.
void MoveInBoard::describe(engine::TypeBuilder<MoveInBoard>& t) {
    t.field("grid", &MoveInBoard::grid)
        .field("level", &MoveInBoard::level)
        .field("boardView", &MoveInBoard::boardView)
        .field("shapeController", &MoveInBoard::shapeController)
        .field("draggedShape", &MoveInBoard::draggedShape)
        .field("highlightedBlocks", &MoveInBoard::highlightedBlocks)
        .field("highlightedShape", &MoveInBoard::highlightedShape)
        .field("highlightedShapeFirstBlockPosition", &MoveInBoard::highlightedShapeFirstBlockPosition);
}

void MoveInBoard::initialize() {
    level = TransformUtils::findParent<MoveInLevel>(&transform(), true);
    // The grid has to be assigned before this runs; without one the registration is not sized,
    // though the board still follows the touch plane.
    if (const Jam::Grid* g = grid.get()) cellRegistration.initialize(g->gridWidth, g->gridHeight);
    followTouchPlane(this, level.get(), toggle_, movement_);
}

void MoveInBoard::handleTouchMoved(engine::Vector3, engine::Vector3 delta) {
    if (MoveInShape* shape = draggedShape.get()) shape->moveBy(delta);
}

void MoveInBoard::handleTouchToggled(engine::Vector3, bool touchDown) {
    // With no shape controller the empty list still lets a touch toggle release the held shape.
    // Both branches of the conditional below are const lvalues of the same type, so the
    // controller's list is passed on without a copy.
    static const std::vector<engine::Handle<MoveInShape>> none;
    const MoveInShapeController* controller = shapeController.get();
    toggleShapeTouch(draggedShape, controller ? controller->shapes : none, touchDown);
}

bool MoveInBoard::isWithinBounds(IntVec2 cell) const {
    const Jam::Grid* g = grid.get();
    return g && g->isCellWithinGrid(cell);
}

MoveInShape* MoveInBoard::getShapeOnCell(IntVec2 cell) const {
    const Jam::Cell* c = cellRegistration.findCell(cell.x, cell.y);
    // A cell that the registration does not have reads as holding no shape.
    return c ? c->getComponent<MoveInShape>() : nullptr;
}

// The new block is not added to highlightedBlocks, so the caller keeps the pointer and hands it to
// unhighlightBlock later. The result is null without a registry, a highlight prefab or a grid.
MoveInBlock* MoveInBoard::highlightBlock(IntVec2 gridPosition) {
    const MoveInPrefRefs* refs = MoveInPrefRefs::Instance();
    const MoveInBlock* prefab = refs ? refs->highlightBlock.get() : nullptr;
    const Jam::Grid* g = grid.get();
    if (!prefab || !g) return nullptr;
    MoveInBlock* block = engine::instantiate(*prefab, &transform());
    block->transform().setPosition(g->getWorldCellPosition(gridPosition, true, true));
    return block;
}

void MoveInBoard::unhighlightBlock(MoveInBlock* block) {
    // Null is accepted, so the result of a highlightBlock call that made nothing can be passed
    // straight back.
    if (block) PrefabUtils::destroy(&block->gameObject());
}

}  // namespace MoveIn

PP_TYPE_IMPL(MoveIn::MoveInShapeController)
PP_TYPE_IMPL(MoveIn::MoveInBoard)
PP_TYPE_IMPL(MoveIn::MoveInBoardView)
