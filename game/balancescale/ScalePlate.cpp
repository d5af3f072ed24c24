#include "game/balancescale/ScalePlate.h"

#include "game/util/TransformUtils.h"

namespace BalanceScale {

Scale* ScalePlate::getScale() {
    if (!scale) scale = TransformUtils::findParent<Scale>(&transform(), true);
    return scale.get();
}

void ScalePlate::handleWeightMoved(WeightStack*) {
    if (Scale* owner = getScale()) owner->handleWeightMoved();
}

}  // namespace BalanceScale
