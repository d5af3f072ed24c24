// The draggable pieces of the house-plan puzzle: a polyomino anchored at one cell of the house grid that
// follows the finger one cell at a time, first along x and then along z, refusing any step that would take
// a square outside the house, onto another shape or through a wall; its view and the view's blocks, which
// lean a little toward the finger inside the current cell.
//
// A shape registers its squares in the house's registration at its first placement and again whenever its
// anchor cell changes, so other shapes see it from the start.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/CellComponent.h"
#include "game/grid/Grid.h"
#include "game/grid/GridPosition.h"
#include "game/grid/GridPositionAware.h"
#include "game/grid/TouchPoint.h"
#include "game/util/IntVec2.h"

namespace MoveIn {

class MoveInHouse;
class MoveInShape;
struct RoomInsideHouse;

// The filled squares (col, row) of a polyomino, column by column; none without a piece.
std::vector<IntVec2> pieceSquares(const Jam::BoardPiece* piece);

class MoveInBlock : public PuzzleCore::TouchPoint {
    PP_TYPE_NAMED(MoveInBlock, PuzzleCore::TouchPoint, "MoveIn.MoveInBlock")
  public:
    static void describe(engine::TypeBuilder<MoveInBlock>& t);

    // The square's offset in the piece.
    IntVec2 cell;
    // Its offset from the view.
    engine::Vector3 relativeWorldPosition;
};

class MoveInShapeView : public engine::Behaviour {
    PP_TYPE_NAMED(MoveInShapeView, engine::Behaviour, "MoveIn.MoveInShapeView")
  public:
    static void describe(engine::TypeBuilder<MoveInShapeView>& t);

    engine::Handle<MoveInBlock> blockkPrefab;
    std::vector<engine::Handle<MoveInBlock>> blocks;
    engine::Handle<MoveInShape> shape;
    // Added to the view's position.
    engine::Vector3 offsetFromFirstBlock;
    bool allowEasing = false;

    // A block for every square, at (p * col, 0, p * row) with p the house grid's pitch.
    void createBlocks();
    // Moves the view to the cell's centre, once it has blocks.
    void setGridPosition(IntVec2 cell);
    // The anchor cell's centre, leaned toward the shape's free position (with allowEasing), plus the offset;
    // `delta` is not used.
    void moveBy(engine::Vector3 delta);
    void setDragged(bool) {}
    // Each component clamped to [-1, 1], times 0.25.
    static engine::Vector3 ease(engine::Vector3 f);
};

class MoveInShape : public engine::Behaviour, public Jam::GridPositionAware, public Jam::CellComponent {
    PP_TYPE_NAMED(MoveInShape, engine::Behaviour, "MoveIn.MoveInShape")
  public:
    static void describe(engine::TypeBuilder<MoveInShape>& t);

    engine::Handle<MoveInHouse> house;
    engine::Handle<MoveInShapeView> view;
    // Refreshed with `view` at every step; setCell moves `view` alone.
    engine::Handle<MoveInShapeView> shadowView;
    engine::Handle<Jam::BoardPiece> piece;
    engine::Vector3 originalPosition;
    // The house-plan shapes never start a return; the handle is stopped when the hold changes.
    engine::TweenHandle moveBackTween;
    bool movingBack = false;
    bool dragged = false;
    engine::Handle<Jam::GridPosition> gridPosition;
    // The free position that follows the finger.
    engine::Vector3 worldPosition;
    // The anchor cell the squares are registered at; none before the first placement.
    std::optional<IntVec2> registeredCell;

    bool isDragged() const { return dragged; }
    bool canDrag() const { return !movingBack; }
    void setDragged(bool b);
    engine::Vector3 getGridWorldPosition() const;
    engine::Vector3 getWorldPosition() const { return worldPosition; }
    // The piece's filled squares, column by column; kept while the piece stays the same.
    const std::vector<IntVec2>& squares() const;

    bool isShapeWithinBounds(const Jam::Grid& grid, IntVec2 cell) const;
    bool isShapeWithinBounds(IntVec2 cell) const;
    bool isAnotherShapeInTheWay(IntVec2 cell) const;
    bool canPlaceShape(IntVec2 cell) const;
    bool isWallInTheWay(IntVec2 fromCell, IntVec2 toCell) const;
    bool canMoveShape(IntVec2 fromCell, IntVec2 toCell) const;
    // The distinct rooms under the squares at `cell`, in visiting order.
    std::vector<RoomInsideHouse*> getRoomsInTheWay(IntVec2 cell) const;
    void registerCells();
    void unregisterCells();

    // Follows a finger movement (its y ignored): first along x, then along z, each axis only when its
    // step is allowed.
    void moveBy(engine::Vector3 delta);
    bool moveByHelper(engine::Vector3 target);
    // Puts the anchor at `cell` without testing any rule; the free position stays.
    void moveToGrid(IntVec2 cell);
    void setCell(IntVec2 cell);
    // Registers the squares at the anchor cell when they are not registered there yet.
    void refreshRegistration();

    // The view and the shadow view from the registry's templates.
    void createView();
    MoveInShapeView* createView(const MoveInShapeView* prefab);

    void handleGridPositionChanged(Jam::GridPosition&) override {}
    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
    const engine::Object* cellOccupantObject() const override { return this; }

  protected:
    void start() override;

  private:
    void refreshViews();

    mutable std::vector<IntVec2> squares_;
    mutable const Jam::BoardPiece* squaresPiece_ = nullptr;
    mutable bool squaresKnown_ = false;
};

class MoveInShadowShape : public engine::Behaviour {
    PP_TYPE_NAMED(MoveInShadowShape, engine::Behaviour, "MoveIn.MoveInShadowShape")
  public:
    static void describe(engine::TypeBuilder<MoveInShadowShape>& t) {
        t.field("shape", &MoveInShadowShape::shape);
    }

    engine::Handle<MoveInShape> shape;
};

class MoveInShadowShapeView : public engine::Behaviour {
    PP_TYPE_NAMED(MoveInShadowShapeView, engine::Behaviour, "MoveIn.MoveInShadowShapeView")
};

}  // namespace MoveIn
