// A hand-made sort level: its palette, its scales with the stack counts of their plates, and the weights
// of every stack. Stacks are listed scale by scale; within a scale the left plate's stacks, then the
// right plate's, each plate in its own order; each stack bottom to top.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/field_codec.h"
#include "game/balancescale/ColorGroupConfig.h"

namespace BalanceScale {

class SortScaleConfig : public engine::DataAsset {
    PP_TYPE_NAMED(SortScaleConfig, engine::DataAsset, "BalanceScale.SortScaleConfig")
  public:
    struct ScaleLayoutConfig {
        int left = 0;
        int right = 0;
        static void describe(engine::StructBuilder<ScaleLayoutConfig>& b) {
            b.field("left", &ScaleLayoutConfig::left).field("right", &ScaleLayoutConfig::right);
        }
    };
    struct WeightConfig {
        int colorIndex = 0;
        int weight = 0;
        static void describe(engine::StructBuilder<WeightConfig>& b) {
            b.field("colorIndex", &WeightConfig::colorIndex).field("weight", &WeightConfig::weight);
        }
    };
    struct WeightStackConfig {
        std::vector<WeightConfig> weights;
        static void describe(engine::StructBuilder<WeightStackConfig>& b) {
            b.field("weights", &WeightStackConfig::weights);
        }
    };
    enum class Visuals { Unknown = 0, Weights = 1, Cards = 2 };

    engine::AssetRef<ColorGroupConfig> colors;
    int colorIndexOffset = 0;
    std::vector<ScaleLayoutConfig> scales;
    std::vector<WeightStackConfig> stacks;
    float weightScale = 1;
    Visuals visuals = Visuals::Unknown;

    static void describe(engine::TypeBuilder<SortScaleConfig>& t) {
        t.field("colors", &SortScaleConfig::colors)
            .field("colorIndexOffset", &SortScaleConfig::colorIndexOffset)
            .field("scales", &SortScaleConfig::scales)
            .field("stacks", &SortScaleConfig::stacks)
            .field("weightScale", &SortScaleConfig::weightScale)
            .field("visuals", &SortScaleConfig::visuals);
    }
};

// The hand-made sort levels in order: element n - 1 is level n.
class SortScaleConfigSet : public engine::DataAsset {
    PP_TYPE_NAMED(SortScaleConfigSet, engine::DataAsset, "BalanceScale.SortScaleConfigSet")
  public:
    std::vector<engine::AssetRef<SortScaleConfig>> configs;

    static void describe(engine::TypeBuilder<SortScaleConfigSet>& t) {
        t.field("configs", &SortScaleConfigSet::configs);
    }
};

}  // namespace BalanceScale

PP_ENUM(BalanceScale::SortScaleConfig::Visuals, {BalanceScale::SortScaleConfig::Visuals::Unknown, "Unknown"},
        {BalanceScale::SortScaleConfig::Visuals::Weights, "Weights"},
        {BalanceScale::SortScaleConfig::Visuals::Cards, "Cards"})
