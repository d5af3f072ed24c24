// Fills the stacks of a sort scale group with scattered colour groups whose values balance every scale
// once each colour sits on its assigned side (see SortWeightPlan).
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/random/random.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ColorGroupConfig.h"
#include "game/balancescale/SortScaleController.h"
#include "game/util/RangedInt.h"

namespace BalanceScale {

class SortScaleWeightGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(SortScaleWeightGenerator, engine::Behaviour, "BalanceScale.SortScaleWeightGenerator")
  public:
    engine::Handle<SortScaleController> group;
    engine::AssetRef<ColorGroupConfig> colors;
    std::vector<engine::AssetRef<ColorGroupConfig>> colorConfigs;
    // 0 or less: one colour group per stack.
    int colorCount = 0;
    int weightCountPerStack = 4;
    RangedInt weightValueRange{2, 4};

    static void describe(engine::TypeBuilder<SortScaleWeightGenerator>& t) {
        t.field("group", &SortScaleWeightGenerator::group)
            .field("colors", &SortScaleWeightGenerator::colors)
            .field("colorConfigs", &SortScaleWeightGenerator::colorConfigs)
            .field("colorCount", &SortScaleWeightGenerator::colorCount)
            .field("weightCountPerStack", &SortScaleWeightGenerator::weightCountPerStack)
            .field("weightValueRange", &SortScaleWeightGenerator::weightValueRange);
    }

    // `random` none: the process-wide generator.
    void generate(engine::Random* random);
};

}  // namespace BalanceScale
