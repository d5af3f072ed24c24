// An integer range with both bounds inclusive, as designers set it in content.
#pragma once

#include "engine/random/rand.h"
#include "engine/scene/field_codec.h"

struct RangedInt {
    int minValue = 0;
    int maxValue = 0;

    constexpr RangedInt() = default;
    constexpr RangedInt(int minValue, int maxValue) : minValue(minValue), maxValue(maxValue) {}

    // `value` clamped to the bounds, as a float.
    float clamp(int value) const {
        return float(value < minValue ? minValue : value > maxValue ? maxValue : value);
    }
    // Uniform from minValue to maxValue inclusive, from the engine's global random state.
    int randomValue() const { return engine::Rand::range(minValue, maxValue + 1); }
    bool isInRange(int value) const { return minValue <= value && value <= maxValue; }

    static void describe(engine::StructBuilder<RangedInt>& b) {
        b.field("minValue", &RangedInt::minValue).field("maxValue", &RangedInt::maxValue);
    }
};
