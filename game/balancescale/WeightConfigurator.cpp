/*
 * Looks up weight kinds by walking the table from the front, returning pointers into `configs`
 * itself; a change to that vector can leave such a pointer dangling.
 */
#include "game/balancescale/WeightConfigurator.h"

namespace BalanceScale {

const CountWeightConfig* WeightConfigurator::getConfig(int weight) const {
    for (const CountWeightConfig& config : configs)
        if (config.weight == weight) return &config;
    return nullptr;
}

const CountWeightConfig* WeightConfigurator::getConfig(WeightSize size) const {
    for (const CountWeightConfig& config : configs)
        if (config.size == size) return &config;
    return nullptr;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightConfigurator)
