// A closed interval of floats, as designers set it in content ("spawn delay 0.5 to 1.5").
#pragma once

#include "engine/math/mathf.h"
#include "engine/random/rand.h"

namespace engine {

struct FloatRange {
    float minimum = 0, maximum = 0;

    // Uniform in [minimum, maximum], from the global Rand state.
    float randomValue() const { return Rand::range(minimum, maximum); }
    // Both ends included.
    bool contains(float value) const { return value >= minimum && value <= maximum; }
    // minimum at t = 0, maximum at t = 1; t is clamped to [0, 1].
    float interpolatedValue(float t) const { return mathf::lerp(minimum, maximum, t); }
    float centreValue() const { return minimum * 0.5f + maximum * 0.5f; }
};

}  // namespace engine
