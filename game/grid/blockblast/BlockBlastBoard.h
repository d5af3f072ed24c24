// The board of the block-placement puzzle: it follows the level's touch plane, grabs a panel shape by the
// grab rule of the grid puzzles, moves the held shape with the finger, and while a shape is held marks with
// highlight blocks the cells under its blocks (also cells outside the board). The highlight is rebuilt only
// when the held shape or the cell under its first block changes, and stays after the shape is let go.
// There is no placement, clearing or scoring: the level ends through the general level flow.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/Board.h"
#include "game/grid/blockblast/BlockBlastLevel.h"
#include "game/util/IntVec2.h"

namespace BlockBlast {

class BlockBlastBoardView;
class BlockBlastShape;
class BlockBlastShapePanel;

class BlockBlastBoard : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(BlockBlastBoard, LevelStartAwareBehavior, "BlockBlast.BlockBlastBoard")
  public:
    static void describe(engine::TypeBuilder<BlockBlastBoard>& t);

    engine::Handle<BlockBlastGrid> grid;
    engine::Handle<BlockBlastLevel> level;
    engine::Handle<BlockBlastBoardView> boardView;
    engine::Handle<BlockBlastShapePanel> shapePanel;
    std::vector<engine::Color> colors = Jam::defaultBoardColors();
    engine::Handle<BlockBlastShape> draggedShape;
    std::vector<engine::Handle<BlockBlastBlock>> highlightedBlocks;
    engine::Handle<BlockBlastShape> highlightedShape;
    IntVec2 highlightedShapeFirstBlockPosition;

    void initialize() override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 delta);
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown);
    void highlightShape(BlockBlastShape& shape);
    BlockBlastBlock* highlightBlock(IntVec2 gridPosition);
    void unhighlightBlock(BlockBlastBlock* block);
    void clearHighlightedBlocks() {}

  private:
    engine::Connection toggle_;
    engine::Connection movement_;
};

class BlockBlastBoardView : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastBoardView, engine::Behaviour, "BlockBlast.BlockBlastBoardView")
  public:
    static void describe(engine::TypeBuilder<BlockBlastBoardView>& t) {
        t.field("board", &BlockBlastBoardView::board);
    }

    engine::Handle<BlockBlastBoard> board;
    void generate() {}
};

}  // namespace BlockBlast
