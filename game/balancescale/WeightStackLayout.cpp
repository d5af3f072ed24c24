/*
 * Moves packed sub-columns to the places listed in orientations, matching a column to its place by
 * size. WeightStackPacker compares getSizes with the sizes it has in use to choose a layout, then
 * calls layoutStacks on the chosen one.
 */
#include "game/balancescale/WeightStackLayout.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "game/balancescale/WeightPackingStack.h"

namespace BalanceScale {

std::vector<WeightSize> WeightStackLayout::getSizes() const {
    std::vector<WeightSize> out;
    // Entries Big, Small, Big give Big, Small. The order counts, since the packer compares the
    // lists element by element.
    for (const WeightStackOrientation& o : orientations)
        if (std::find(out.begin(), out.end(), o.size) == out.end()) out.push_back(o.size);
    return out;
}

engine::Transform* WeightStackLayout::getStackOrientation(WeightSize size) const {
    for (const WeightStackOrientation& o : orientations)
        if (o.size == size) return o.transform.get();
    return nullptr;
}

void WeightStackLayout::layoutStacks(const std::vector<WeightPackingStack*>& stacks, bool animate) {
    animateTween.kill();
    for (WeightPackingStack* stack : stacks) {
        engine::Transform* place = stack ? getStackOrientation(stack->size) : nullptr;
        // A null entry, or a size with no place here, leaves that column where it stands.
        if (!place) continue;
        engine::Transform& moved = stack->transform();
        if (!animate) {
            moved.setPosition(place->position());
            continue;
        }
        engine::Transform* parent = moved.parent();
        // localMove takes coordinates in the parent's space; without a parent, local and world are
        // the same.
        const engine::Vector3 local =
            parent ? parent->inverseTransformPoint(place->position()) : place->position();
        animateTween = engine::tween::localMove(&moved, local, kMoveSeconds);
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightStackLayout)
