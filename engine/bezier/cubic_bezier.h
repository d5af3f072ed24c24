// One cubic Bézier segment given by its four points (anchor, control, control, anchor):
// position, first and second derivative at t in [0, 1], and the tight axis-aligned box of the curve.
#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine::cubic_bezier {

using Segment = std::array<Vector3, 4>;

Vector3 evaluate(const Segment& s, float t);
Vector3 derivative(const Segment& s, float t);
Vector3 secondDerivative(const Segment& s, float t);

// Smallest box holding the curve itself (not its control polygon): the end points and every
// interior extremum of each coordinate.
Bounds bounds(const Segment& s);

// Rough arc length: the mean of the chord and the control polygon, which brackets the true length.
float estimatedLength(const Segment& s);

}  // namespace engine::cubic_bezier
