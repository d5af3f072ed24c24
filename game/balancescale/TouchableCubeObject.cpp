/*
 * Measures touches against a box derived from the object's own transform, computed afresh on each
 * call.
 */
#include "game/balancescale/TouchableCubeObject.h"

#include "game/util/TransformUtils.h"

namespace BalanceScale {

engine::Bounds TouchableCubeObject::getTouchBounds() {
    return TransformUtils::getBounds(&transform());
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::TouchableCubeObject)
