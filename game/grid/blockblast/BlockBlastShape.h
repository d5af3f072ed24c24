// The shapes of the block-placement puzzle: a polyomino that lifts when grabbed, follows the finger freely
// on every axis and, when let go, flies back to where it started in kMoveBackSeconds, during which it
// cannot be grabbed; its view, whose blocks sit centred on it; and the panel whose shapes can be grabbed.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/blockblast/BlockBlastLevel.h"

namespace BlockBlast {

class BlockBlastBoard;
class BlockBlastBoardView;
class BlockBlastShapeView;

class BlockBlastShape : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastShape, engine::Behaviour, "BlockBlast.BlockBlastShape")
  public:
    static constexpr float kMoveBackSeconds = 0.15f;

    static void describe(engine::TypeBuilder<BlockBlastShape>& t);

    engine::Handle<BlockBlastBoard> board;
    engine::Handle<BlockBlastShapeView> view;
    engine::Handle<Jam::BoardPiece> piece;
    // Where the shape returns to: its world position when it first became active.
    engine::Vector3 originalPosition;
    engine::SequenceHandle moveBackTween;
    bool movingBack = false;
    bool dragged = false;

    bool canDrag() const { return !movingBack; }
    // Lifts or lowers the view; letting go starts the flight back.
    void setDragged(bool b);
    // A copy of the registry's shape view under the shape, with its blocks.
    void createView();
    // The same from the given template (authoring, where no registry is awake); none without one.
    BlockBlastShapeView* createView(const BlockBlastShapeView* prefab);

  protected:
    void start() override;
    void update() override;
};

class BlockBlastShapeView : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastShapeView, engine::Behaviour, "BlockBlast.BlockBlastShapeView")
  public:
    static constexpr float kLift = 0.75f;

    static void describe(engine::TypeBuilder<BlockBlastShapeView>& t);

    engine::Handle<BlockBlastBlock> blockkPrefab;
    std::vector<engine::Handle<BlockBlastBlock>> blocks;
    engine::Handle<BlockBlastShape> shape;
    engine::Handle<BlockBlastBoardView> boardView;

    // Lifted by kLift while held.
    void setDragged(bool b);
    // A block for every square at its cell on the board grid's pattern, the whole set centred on the view.
    void createBlocks();
};

class BlockBlastShapePanel : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastShapePanel, engine::Behaviour, "BlockBlast.BlockBlastShapePanel")
  public:
    static void describe(engine::TypeBuilder<BlockBlastShapePanel>& t);

    std::vector<engine::Handle<BlockBlastShapeSpawnPoint>> spawnPoints;
    engine::Handle<BlockBlastBoard> board;
    std::vector<engine::Handle<BlockBlastShape>> shapes;

    // A new "Shape" child with a random piece of the registry's templates; none (and one content error)
    // when the registry has none.
    BlockBlastShape* generateShape();
    // generateShape, then the new shape's view; the shape joins `shapes`.
    void generate();

  protected:
    void start() override;

  private:
    bool reportedNoTemplates_ = false;
};

}  // namespace BlockBlast
