#include "game/balancescale/WeightStackPacker.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"

namespace BalanceScale {

WeightStack* WeightStackPacker::getStack() {
    if (!stack) stack = getComponent<WeightStack>();
    return stack.get();
}

void WeightStackPacker::place(Weight& weight, bool animate) {
    WeightStack* owner = getStack();
    if (!owner) return;
    const engine::Vector3 target = owner->getWeightTargetLocalPosition(&weight);
    if (animate) {
        weight.animateToLocalPosition(target, 0, !owner->isPhantom, &owner->transform());
    } else {
        weight.transform().setParent(&owner->transform(), true);
        owner->layoutWeight(&weight);
    }
}

void WeightStackPacker::addWeight(Weight* weight, bool animate) {
    if (!weight) return;
    packedWeights.emplace_back(weight);
    place(*weight, animate);
}

void WeightStackPacker::removeWeight(Weight* weight) {
    auto it = std::find_if(packedWeights.begin(), packedWeights.end(),
                           [weight](const engine::Handle<Weight>& w) { return w.get() == weight; });
    if (it == packedWeights.end()) return;
    it = packedWeights.erase(it);
    // The weights packed after the removed one take their new places.
    for (; it != packedWeights.end(); ++it)
        if (Weight* after = it->get()) place(*after, true);
}

}  // namespace BalanceScale
