// The table of count-weight kinds, looked up by value or by size class.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/balancescale/CountWeightConfig.h"

namespace BalanceScale {

class WeightConfigurator : public engine::Behaviour {
    PP_TYPE_NAMED(WeightConfigurator, engine::Behaviour, "BalanceScale.WeightConfigurator")
  public:
    std::vector<CountWeightConfig> configs;

    static void describe(engine::TypeBuilder<WeightConfigurator>& t) {
        t.field("configs", &WeightConfigurator::configs);
    }

    // The first kind with that value, or with that size class; none when there is no match.
    const CountWeightConfig* getConfig(int weight) const;
    const CountWeightConfig* getConfig(WeightSize size) const;
};

}  // namespace BalanceScale
