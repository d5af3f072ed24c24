// One sub-column of a packed stack: it takes the weights of one size class, bottom first.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/WeightSize.h"

namespace BalanceScale {

class Weight;

class WeightPackingStack : public engine::Behaviour {
    PP_TYPE_NAMED(WeightPackingStack, engine::Behaviour, "BalanceScale.WeightPackingStack")
  public:
    WeightSize size = WeightSize::Unknown;
    std::vector<engine::Handle<Weight>> weights;

    static void describe(engine::TypeBuilder<WeightPackingStack>& t);

    void addWeight(Weight* weight, bool animate);
    // The weights above the removed one drop down in their order.
    void removeWeight(Weight* weight);
    bool containsWeight(const Weight* weight) const;
    // The place above every weight held.
    engine::Vector3 getTopPosition();
};

}  // namespace BalanceScale
