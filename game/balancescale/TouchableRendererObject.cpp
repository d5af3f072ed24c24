/*
 * Uses the box of a renderer found once and then kept, so findRenderer must run again if that
 * renderer is replaced.
 */
#include "game/balancescale/TouchableRendererObject.h"

#include "game/util/TransformUtils.h"

namespace BalanceScale {

void TouchableRendererObject::start() {
    findRenderer();
}

void TouchableRendererObject::findRenderer() {
    renderer = TransformUtils::find<engine::Renderer>(&transform(), 5, true);
}

engine::Bounds TouchableRendererObject::getTouchBounds() {
    engine::Renderer* r = renderer.get();
    if (!r) return {};
    engine::Bounds box = r->bounds();
    // Scaling only the extents keeps the centre in place: a multiplier of 1.5 turns extents of 2
    // into 3.
    box.extents = box.extents * getTouchBoundsSizeMultiplier();
    return box;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::TouchableRendererObject)
