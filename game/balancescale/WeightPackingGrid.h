// A grid of packing spots with the size combinations it could hold. Grid packing is not part of play:
// canPack answers false and generate does nothing; permutate lists the combinations of its spots.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/WeightPackingSpot.h"
#include "game/balancescale/WeightSize.h"

namespace BalanceScale {

class Weight;

class WeightPackingGrid : public engine::Behaviour {
    PP_TYPE_NAMED(WeightPackingGrid, engine::Behaviour, "BalanceScale.WeightPackingGrid")
  public:
    // One combination of sizes, largest first. Two permutations are equal only when they share one list:
    // the same sizes recorded twice stay two permutations.
    struct Permutation {
        std::shared_ptr<std::vector<WeightSize>> sizes = std::make_shared<std::vector<WeightSize>>();
        bool enabled = false;
        bool operator==(const Permutation& other) const { return sizes == other.sizes; }
    };

    std::vector<engine::Handle<WeightPackingSpot>> spots;
    std::vector<Permutation> permutations;

    static void describe(engine::TypeBuilder<WeightPackingGrid>& t) {
        t.field("spots", &WeightPackingGrid::spots);
    }

    bool canPack(const std::vector<Weight*>&) const { return false; }
    void generate() {}
    // Records the spots' sizes, largest first, as an enabled permutation; then, for each Medium or Big
    // spot in turn, tries it one class smaller (recursing with depth + 1) and gives its size back.
    void permutate(const std::vector<WeightPackingSpot*>& spotsToTry, int depth);
};

}  // namespace BalanceScale
