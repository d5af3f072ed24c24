// The touch controllers of the house-plan puzzle. MoveInShapeController owns the draggable shapes: on every
// touch toggle it first lets go of the held shape, then on a touch down grabs by the grab rule (GrabRule.h);
// while a shape is held, each finger movement moves it (MoveInShape::moveBy). MoveInBoard is the other
// controller a level may carry instead: it grabs from the shape controller's shapes the same way and keeps
// a registration of its own grid. A level carrying both moves a held shape twice per movement.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellRegistration.h"
#include "game/grid/Grid.h"
#include "game/util/IntVec2.h"

namespace MoveIn {

class MoveInBlock;
class MoveInBoardView;
class MoveInHouse;
class MoveInLevel;
class MoveInShape;

class MoveInShapeController : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInShapeController, LevelStartAwareBehavior, "MoveIn.MoveInShapeController")
  public:
    static void describe(engine::TypeBuilder<MoveInShapeController>& t);

    engine::Handle<MoveInLevel> level;
    engine::Handle<MoveInHouse> house;
    std::vector<engine::Handle<MoveInShape>> shapes;
    engine::Handle<MoveInShape> draggedShape;

    // Finds the level and the shapes below (registering each at its cell) and follows the level's touch
    // plane.
    void initialize() override;
    void addShape(MoveInShape* shape) { shapes.emplace_back(shape); }
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 delta);
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown);
    // A new "Shape" child with a random piece of the registry's templates, not yet listed
    // and without a view; none (and one content error) when the registry has no template.
    MoveInShape* generateShape();
    void generate() {}

  private:
    engine::Connection toggle_;
    engine::Connection movement_;
    bool reportedNoTemplates_ = false;
};

// Lets go of `held` (when any) and, on a touch down, grabs from `shapes` by the grab rule.
void toggleShapeTouch(engine::Handle<MoveInShape>& held,
                      const std::vector<engine::Handle<MoveInShape>>& shapes, bool touchDown);

class MoveInBoard : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(MoveInBoard, LevelStartAwareBehavior, "MoveIn.MoveInBoard")
  public:
    static void describe(engine::TypeBuilder<MoveInBoard>& t);

    engine::Handle<Jam::Grid> grid;
    Jam::CellRegistration cellRegistration;
    engine::Handle<MoveInLevel> level;
    engine::Handle<MoveInBoardView> boardView;
    engine::Handle<MoveInShapeController> shapeController;
    engine::Handle<MoveInShape> draggedShape;
    std::vector<engine::Handle<MoveInBlock>> highlightedBlocks;
    engine::Handle<MoveInShape> highlightedShape;
    IntVec2 highlightedShapeFirstBlockPosition;

    void initialize() override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 delta);
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown);
    bool isWithinBounds(IntVec2 cell) const;
    MoveInShape* getShapeOnCell(IntVec2 cell) const;
    MoveInBlock* highlightBlock(IntVec2 gridPosition);
    void unhighlightBlock(MoveInBlock* block);
    void highlightShape(MoveInShape*) {}
    void clearHighlightedBlocks() {}
    void handleShapeMoved(MoveInShape*) {}

  private:
    engine::Connection toggle_;
    engine::Connection movement_;
};

class MoveInBoardView : public engine::Behaviour {
    PP_TYPE_NAMED(MoveInBoardView, engine::Behaviour, "MoveIn.MoveInBoardView")
  public:
    static void describe(engine::TypeBuilder<MoveInBoardView>& t) {
        t.field("board", &MoveInBoardView::board);
    }

    engine::Handle<MoveInBoard> board;
    void generate() {}
};

}  // namespace MoveIn
