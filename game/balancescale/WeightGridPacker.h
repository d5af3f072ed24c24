// Packs weights into grids of spots instead of sub-columns. Grid packing is not part of play: the
// packer carries its grids and weights, reports no room and organizes nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/WeightPackingGrid.h"

namespace BalanceScale {

class Weight;

class WeightGridPacker : public engine::Behaviour {
    PP_TYPE_NAMED(WeightGridPacker, engine::Behaviour, "BalanceScale.WeightGridPacker")
  public:
    std::vector<engine::Handle<WeightPackingGrid>> packingGrids;
    std::vector<engine::Handle<Weight>> weights;

    static void describe(engine::TypeBuilder<WeightGridPacker>& t) {
        t.field("packingGrids", &WeightGridPacker::packingGrids);
    }

    bool isThereEnoughRoom(const std::vector<Weight*>&) const { return false; }
    void organize() {}
    bool tryToRandomizePosition(Weight*) { return true; }
};

}  // namespace BalanceScale
