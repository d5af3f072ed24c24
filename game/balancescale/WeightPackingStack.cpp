/*
 * Piles weights into a column by adding up their heights, and closes a gap by taking the column
 * down to the removed weight and adding the rest again.
 */
#include "game/balancescale/WeightPackingStack.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"
#include "game/balancescale/Weight.h"

namespace BalanceScale {

void WeightPackingStack::describe(engine::TypeBuilder<WeightPackingStack>& t) {
    t.field("size", &WeightPackingStack::size);
}

engine::Vector3 WeightPackingStack::getTopPosition() {
    engine::Vector3 top = transform().position();
    for (const auto& w : weights)
        if (Weight* weight = w.get()) top.y += weight->getBounds().size().y;
    return top;
}

void WeightPackingStack::addWeight(Weight* weight, bool animate) {
    if (!weight) return;
    // Worked out before the weight joins the list, or it would be placed on top of its own height.
    // The point is in world space, so the flight needs it converted to local space.
    const engine::Vector3 target = weights.empty() ? transform().position() : getTopPosition();
    weight->transform().setParent(&transform(), true);
    if (animate)
        weight->animateToLocalPosition(transform().inverseTransformPoint(target), 0, false, &transform());
    else
        weight->transform().setPosition(target);
    weight->transform().setLocalRotation(engine::Quaternion::identity());
    weights.emplace_back(weight);
}

bool WeightPackingStack::containsWeight(const Weight* weight) const {
    return std::any_of(weights.begin(), weights.end(),
                       [weight](const engine::Handle<Weight>& w) { return w.get() == weight; });
}

void WeightPackingStack::removeWeight(Weight* weight) {
    // Without this check a weight not held here would make the loop below empty the column.
    if (!containsWeight(weight)) return;
    std::vector<Weight*> above;
    while (!weights.empty()) {
        Weight* top = weights.back().get();
        weights.pop_back();
        if (top == weight) break;
        if (top) above.push_back(top);
    }
    // Weights were collected from the top down. Removing B from A, B, C, D gathers D, C, so the
    // reverse walk adds C first and D on it.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        addWeight(*it, true);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightPackingStack)
