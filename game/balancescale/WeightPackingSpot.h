// One place of a packing grid: the size class of weight it takes and its radius. Grid packing is not
// part of play; the spot only carries its data.
#pragma once

#include "engine/scene/component.h"
#include "game/balancescale/WeightSize.h"

namespace BalanceScale {

class Weight;

class WeightPackingSpot : public engine::Behaviour {
    PP_TYPE_NAMED(WeightPackingSpot, engine::Behaviour, "BalanceScale.WeightPackingSpot")
  public:
    WeightSize size = WeightSize::Small;
    float radius = 0;

    static void describe(engine::TypeBuilder<WeightPackingSpot>& t) {
        t.field("size", &WeightPackingSpot::size).field("radius", &WeightPackingSpot::radius);
    }

    // Changes nothing.
    void placeWeight(Weight*) {}
};

}  // namespace BalanceScale
