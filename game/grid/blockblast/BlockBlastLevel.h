// The block-placement puzzle's level, the holder of its touch plane, its registry of templates, its board
// grid, and the components it carries without behaviour.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/Level.h"
#include "game/core/PrefRefs.h"
#include "game/core/TouchPlaneBase.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/Grid.h"
#include "game/grid/TouchPoint.h"
#include "game/util/Array2D.h"

namespace BlockBlast {

class BlockBlastShape;
class BlockBlastShapeView;

// A block of a shape, or a highlight block on the board: a touch point whose distance is its screen
// distance from the current touch.
class BlockBlastBlock : public PuzzleCore::TouchPoint {
    PP_TYPE_NAMED(BlockBlastBlock, PuzzleCore::TouchPoint, "BlockBlast.BlockBlastBlock")
};

class BlockBlastTouchController : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastTouchController, engine::Behaviour, "BlockBlast.BlockBlastTouchController")
  public:
    static void describe(engine::TypeBuilder<BlockBlastTouchController>& t) {
        t.field("touchPlane", &BlockBlastTouchController::touchPlane);
    }

    engine::Handle<TouchPlaneBase> touchPlane;
};

class BlockBlastLevel : public Level {
    PP_TYPE_NAMED(BlockBlastLevel, Level, "BlockBlast.BlockBlastLevel")
  public:
    static void describe(engine::TypeBuilder<BlockBlastLevel>& t);

    // The first active touch controller below the level (5 levels), found when the level wakes.
    engine::Handle<BlockBlastTouchController> touchController;

  protected:
    void awake() override;
};

class BlockBlastPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(BlockBlastPrefRefs, PrefRefs, "BlockBlast.BlockBlastPrefRefs")
  public:
    static void describe(engine::TypeBuilder<BlockBlastPrefRefs>& t);

    std::vector<engine::Handle<Jam::BoardPiece>> shapeTemplates;
    engine::Handle<BlockBlastShapeView> shapeView;
    engine::Handle<BlockBlastBlock> highlightBlock;

    // The registry that woke last; none before.
    static BlockBlastPrefRefs* Instance() { return instance_.get(); }
    static BlockBlastPrefRefs* getInstance() { return Instance(); }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<BlockBlastPrefRefs> instance_;
};

// The board's grid: only its geometry is used. It never registers with its level and has no cell
// registry; its empty `blocks` slots are made when it first becomes active.
class BlockBlastGrid : public Jam::Grid {
    PP_TYPE_NAMED(BlockBlastGrid, Jam::Grid, "BlockBlast.BlockBlastGrid")
  public:
    Array2D<engine::Handle<BlockBlastBlock>> blocks;

  protected:
    void start() override;
};

class BlockBlastShapeSpawnPoint : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastShapeSpawnPoint, engine::Behaviour, "BlockBlast.BlockBlastShapeSpawnPoint")
};

class BlockBlastManager : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastManager, engine::Behaviour, "BlockBlast.BlockBlastManager")
};

class BlockBlastShadowShape : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastShadowShape, engine::Behaviour, "BlockBlast.BlockBlastShadowShape")
  public:
    static void describe(engine::TypeBuilder<BlockBlastShadowShape>& t);

    engine::Handle<BlockBlastShape> shape;
};

class BlockBlastShadowShapeView : public engine::Behaviour {
    PP_TYPE_NAMED(BlockBlastShadowShapeView, engine::Behaviour, "BlockBlast.BlockBlastShadowShapeView")
};

}  // namespace BlockBlast
