// The engine's global random state, for effects and casual choices. Seeded lazily from
// Guid::newGuid() (so Guid::seedSource pins it too) or explicitly with initState(). Same algorithm as
// Random (see random.h). Main thread only. Use a Random object for anything that must replay, so
// unrelated calls cannot shift its sequence.
#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Rand {
    static void initState(uint64_t seed);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [minInclusive, maxInclusive], both ends reachable; the arguments may come in either
    // order and may span the whole float range.
    static float range(float minInclusive, float maxInclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int range(int minInclusive, int maxExclusive);

    // Uniform over the disc, ball, sphere surface and rotations. Rejection sampling with arithmetic only
    // (no sin or cos), so the results are bit-identical across math libraries.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // Hue, saturation, value and alpha each uniform between their bounds (0..1; see Color::hsvToRgb).
    static Color colorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // The mappings behind value() and range(), exposed so their end points can be checked exactly.
    // Top 24 bits of a draw onto [0, 1]: 0 and 0xffffffff give exactly 0 and 1.
    static float unitFromBits(uint32_t bits);
    // t in [0, 1] onto the range: t = 0 gives exactly minInclusive, t = 1 exactly maxInclusive, and the
    // result never leaves the range, even where rounding or a span wider than FLT_MAX would.
    static float rangeAt(float minInclusive, float maxInclusive, float t);
};

}  // namespace engine
