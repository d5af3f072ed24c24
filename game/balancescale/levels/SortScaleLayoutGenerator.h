// Turns a list of per-scale stack counts into a scale group: the group template for that many scales,
// and on each hook a plate template with the requested number of stacks.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/SortScaleController.h"

namespace BalanceScale {

class SortScaleLayoutGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(SortScaleLayoutGenerator, engine::Behaviour, "BalanceScale.SortScaleLayoutGenerator")
  public:
    std::vector<SortScaleConfig::ScaleLayoutConfig> scales;
    engine::Handle<SortScaleController> scaleGroup;
    bool shouldDestroyExistingScaleGroup = true;

    static void describe(engine::TypeBuilder<SortScaleLayoutGenerator>& t) {
        t.field("scales", &SortScaleLayoutGenerator::scales)
            .field("scaleGroup", &SortScaleLayoutGenerator::scaleGroup)
            .field("shouldDestroyExistingScaleGroup",
                   &SortScaleLayoutGenerator::shouldDestroyExistingScaleGroup);
    }

    void generate();
};

}  // namespace BalanceScale
