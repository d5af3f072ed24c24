// A count level described by hand: the weights of both plates and the number of spare stacks.
#pragma once

#include <vector>

#include "engine/content/data_asset.h"

namespace BalanceScale {

class CountScaleConfig : public engine::DataAsset {
    PP_TYPE_NAMED(CountScaleConfig, engine::DataAsset, "BalanceScale.CountScaleConfig")
  public:
    std::vector<int> leftWeights;
    std::vector<int> rightWeights;
    int phantomStacksCount = 0;

    static void describe(engine::TypeBuilder<CountScaleConfig>& t) {
        t.field("leftWeights", &CountScaleConfig::leftWeights)
            .field("rightWeights", &CountScaleConfig::rightWeights)
            .field("phantomStacksCount", &CountScaleConfig::phantomStacksCount);
    }
};

}  // namespace BalanceScale
