/*
 * Wires up the block-placement level: on waking it finds the touch controller through which the
 * board later reaches its touch plane. The grid prepares its block slots separately, when it
 * starts.
 */
#include "game/grid/blockblast/BlockBlastLevel.h"

#include "engine/scene/transform.h"
#include "game/grid/blockblast/BlockBlastShape.h"
#include "game/util/TransformUtils.h"

namespace BlockBlast {

void BlockBlastLevel::describe(engine::TypeBuilder<BlockBlastLevel>& t) {
    t.field("touchController", &BlockBlastLevel::touchController);
}

void BlockBlastLevel::awake() {
    Level::awake();
    // The board reads this handle in initialize(), so it must be filled before then.
    touchController = TransformUtils::find<BlockBlastTouchController>(&transform(), 5, false);
}

void BlockBlastPrefRefs::describe(engine::TypeBuilder<BlockBlastPrefRefs>& t) {
    t.field("shapeTemplates", &BlockBlastPrefRefs::shapeTemplates)
        .field("shapeView", &BlockBlastPrefRefs::shapeView)
        .field("highlightBlock", &BlockBlastPrefRefs::highlightBlock);
}

void BlockBlastShadowShape::describe(engine::TypeBuilder<BlockBlastShadowShape>& t) {
    t.field("shape", &BlockBlastShadowShape::shape);
}

// Negative dimensions count as 0, so -1 by 8 gives 0 by 8 slots. The size is taken once: later
// changes to gridWidth or gridHeight don't resize `blocks`.
void BlockBlastGrid::start() {
    // Takes the place of the registration with the level: the board uses the grid's geometry alone.
    blocks = Array2D<engine::Handle<BlockBlastBlock>>(gridWidth < 0 ? 0 : gridWidth,
                                                      gridHeight < 0 ? 0 : gridHeight);
}

}  // namespace BlockBlast

// These types share one header, so their type information is gathered here, once for each.
PP_TYPE_IMPL(BlockBlast::BlockBlastBlock)
PP_TYPE_IMPL(BlockBlast::BlockBlastTouchController)
PP_TYPE_IMPL(BlockBlast::BlockBlastLevel)
PP_TYPE_IMPL(BlockBlast::BlockBlastPrefRefs)
PP_TYPE_IMPL(BlockBlast::BlockBlastGrid)
PP_TYPE_IMPL(BlockBlast::BlockBlastShapeSpawnPoint)
PP_TYPE_IMPL(BlockBlast::BlockBlastManager)
PP_TYPE_IMPL(BlockBlast::BlockBlastShadowShape)
PP_TYPE_IMPL(BlockBlast::BlockBlastShadowShapeView)
