// Builds a hand-made sort level from its asset: the scale group for its number of scales, the plates of
// its layout and the weights of every stack. Also the shared way of putting a weight of a colour and
// value onto a stack, as one block or as cards.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/SortScaleController.h"

namespace BalanceScale {

class SortScaleConfigurator : public engine::Behaviour {
    PP_TYPE_NAMED(SortScaleConfigurator, engine::Behaviour, "BalanceScale.SortScaleConfigurator")
  public:
    engine::AssetRef<SortScaleConfig> config;
    engine::Handle<SortScaleController> scaleGroup;

    static void describe(engine::TypeBuilder<SortScaleConfigurator>& t) {
        t.field("config", &SortScaleConfigurator::config)
            .field("scaleGroup", &SortScaleConfigurator::scaleGroup);
    }

    // Builds the level from `config`; false, with one error naming the record's file and field, when the
    // record is refused or the registry has no template for its scales or plates (nothing is left built).
    bool generate();

    // One block weight of `weightValue`, or with the weightCards flag on that many cards worth 4 each.
    static std::vector<Weight*> createWeights(engine::Color color, int weightValue, WeightStack* stack,
                                              float weightScale, engine::Transform* parent);
    static Weight* createWeight(engine::Color color, int weight, float scale, engine::Transform* parent);
};

}  // namespace BalanceScale
