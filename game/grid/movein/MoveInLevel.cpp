/*
 * Exposes the fields of the level, its touch-plane holder and the template registry to the engine
 * by name, and has the level look up its touch controller on waking, which the shape and board
 * controllers read in their initialize to reach the plane.
 */
#include "game/grid/movein/MoveInLevel.h"

#include "engine/scene/transform.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/util/TransformUtils.h"

namespace MoveIn {

void MoveInTouchController::describe(engine::TypeBuilder<MoveInTouchController>& t) {
    t.field("touchPlane", &MoveInTouchController::touchPlane);
}

void MoveInLevel::describe(engine::TypeBuilder<MoveInLevel>& t) {
    t.field("touchController", &MoveInLevel::touchController);
}

void MoveInLevel::awake() {
    Level::awake();
    // Users of this handle must expect it to be empty; followTouchPlane logs an error in that
    // case.
    touchController = TransformUtils::find<MoveInTouchController>(&transform(), 5, false);
}

void MoveInPrefRefs::describe(engine::TypeBuilder<MoveInPrefRefs>& t) {
    t.field("shapeTemplates", &MoveInPrefRefs::shapeTemplates)
        .field("shapeView", &MoveInPrefRefs::shapeView)
        .field("shadowShapeView", &MoveInPrefRefs::shadowShapeView)
        .field("wallView", &MoveInPrefRefs::wallView)
        .field("highlightBlock", &MoveInPrefRefs::highlightBlock);
}

}  // namespace MoveIn

PP_TYPE_IMPL(MoveIn::MoveInTouchController)
PP_TYPE_IMPL(MoveIn::MoveInLevel)
PP_TYPE_IMPL(MoveIn::MoveInPrefRefs)
