// One kind of count weight: its size class, value, colour and visual scale; a row of the weight table.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/field_codec_types.h"
#include "game/balancescale/WeightSize.h"

namespace BalanceScale {

struct CountWeightConfig {
    WeightSize size = WeightSize::Small;
    int weight = 0;
    engine::Color color = engine::Color::white();
    engine::Vector3 scale = engine::Vector3::one();

    static void describe(engine::StructBuilder<CountWeightConfig>& b) {
        b.field("size", &CountWeightConfig::size)
            .field("weight", &CountWeightConfig::weight)
            .field("color", &CountWeightConfig::color)
            .field("scale", &CountWeightConfig::scale);
    }
};

}  // namespace BalanceScale
