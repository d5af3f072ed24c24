/*
 * Lists size combinations by recursion, changing the spots in place and restoring them on the way
 * back.
 */
#include "game/balancescale/WeightPackingGrid.h"

#include <algorithm>
#include <functional>

#include "game/balancescale/WeightStackPacker.h"

namespace BalanceScale {

// Two Medium spots record five entries: Medium Medium, Medium Small, Small Small, then the last
// two again through the other spot.
void WeightPackingGrid::permutate(const std::vector<WeightPackingSpot*>& spotsToTry, int depth) {
    Permutation permutation;
    permutation.enabled = true;
    for (const WeightPackingSpot* spot : spotsToTry)
        if (spot) permutation.sizes->push_back(spot->size);
    std::stable_sort(permutation.sizes->begin(), permutation.sizes->end(), std::greater<>());
    permutations.push_back(permutation);
    for (WeightPackingSpot* spot : spotsToTry) {
        if (!spot || (spot->size != WeightSize::Medium && spot->size != WeightSize::Big)) continue;
        const WeightSize original = spot->size;
        spot->size = WeightStackPacker::getLowerWeightSize(original);
        permutate(spotsToTry, depth + 1);
        // The loop and the callers share these spots, so the size must be back before the next one
        // is tried.
        spot->size = original;
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightPackingGrid)
