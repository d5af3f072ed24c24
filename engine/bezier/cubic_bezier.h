// One cubic Bézier segment given by its four points (anchor, control, control, anchor):
// position, first and second derivative at t in [0, 1], and the tight axis-aligned box of the curve.
#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine::cubic_bezier {

using Segment = std::array<Vector3, 4>;

// Inline: vertex paths sample these thousands of times per build.
inline Vector3 evaluate(const Segment& s, float t) {
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    return s[0] * a + s[1] * b + s[2] * c + s[3] * d;
}
inline Vector3 derivative(const Segment& s, float t) {
    const float u = 1.0f - t;
    return (s[1] - s[0]) * (3.0f * u * u) + (s[2] - s[1]) * (6.0f * u * t) + (s[3] - s[2]) * (3.0f * t * t);
}
Vector3 secondDerivative(const Segment& s, float t);

// Smallest box holding the curve itself (not its control polygon): the end points and every
// interior extremum of each coordinate.
Bounds bounds(const Segment& s);

// Rough arc length: the mean of the chord and the control polygon, which brackets the true length.
float estimatedLength(const Segment& s);

}  // namespace engine::cubic_bezier
