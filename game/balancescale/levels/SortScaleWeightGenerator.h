// Fills the stacks of a sort scale group with scattered colour groups whose values balance every scale
// once each colour sits on its assigned side (see SortWeightPlan).
#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/random/random.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ColorGroupConfig.h"
#include "game/balancescale/SortScaleConfig.h"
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

    // Developer tool, in a developer build only (elsewhere it does nothing and returns an empty path):
    // writes the current group into `config` and saves the asset under the data folder, at
    // kSavedConfigFolder/<name>.json, the name being the asset's file name (or, for an asset made in code,
    // this object's name) reduced to one safe path component; the content tree is never written.
    // `scales` gets each scale's left stack count and its right plate's stacks that are not spare ones;
    // `stacks` the left stacks and the right plate's non-spare stacks in that order, each weight as its
    // index in `colors` less colorIndexOffset (so that loading it again finds the same colour) and its
    // value; weights on spare stacks are skipped; `colors` becomes this generator's palette and the other
    // fields keep their values. Returns the written file, or an empty path when nothing was written
    // (no asset, no group, or the file could not be written, which is logged).
    static constexpr const char* kSavedConfigFolder = "developer/sort_levels";
    std::filesystem::path saveConfig(SortScaleConfig* config);
};

}  // namespace BalanceScale
