// A hand-made sort level: its palette, its scales with the stack counts of their plates, and the weights
// of every stack. Stacks are listed scale by scale; within a scale the left plate's stacks, then the
// right plate's, each plate in its own order; each stack bottom to top.
//
// A record is checked once (when it is loaded, or on its first validate): numbers outside their range, a
// stack list that does not match the layout, a level without weights or a weight scale that shrinks the
// weights out of reach refuse it, with one error naming the file and the field. A refused record is never
// built.
#pragma once

#include <string>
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

    static constexpr int kMaxColorIndex = 255;
    static constexpr int kMaxScales = 8;
    static constexpr int kMaxPlateStacks = 16;
    static constexpr int kMaxWeight = 99;
    static constexpr float kMinWeightScale = 0.25f;
    static constexpr float kMaxWeightScale = 4.0f;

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

    // The first problem of the record as "<field>: <what is wrong>", empty when it can be built.
    std::string problem() const;
    // The record's file, or a stand-in name for one made in code.
    std::string fileName() const;
    // True when the record can be built; the first call on a bad record logs its problem.
    bool validate() const;

  protected:
    void onLoaded() override { validate(); }
    void onFieldsChanged() override { checked_ = false; }

  private:
    mutable bool checked_ = false;
    mutable bool valid_ = false;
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
