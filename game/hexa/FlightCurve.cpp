/*
 * Computes one point of a flight arc from its two ends, a height and the progress t; it keeps no
 * state.
 */
#include "game/hexa/FlightCurve.h"

#include <cmath>
#include <numbers>

namespace Hexa {

engine::Vector3 sampleParabola(engine::Vector3 start, engine::Vector3 end, float height, float t) {
    const float bulge = std::sin(std::numbers::pi_v<float> * t) * height;
    const engine::Vector3 p = start + (end - start) * t;
    // On a nearly level path the cross products below shrink towards zero, so the bulge goes
    // straight along y.
    if (std::fabs(start.y - end.y) < 0.1f) return p + engine::Vector3{0, bulge, 0};
    const engine::Vector3 travel = end - start;
    const engine::Vector3 level{travel.x, 0, travel.z};
    const engine::Vector3 right = engine::Vector3::cross(travel, level);
    engine::Vector3 up = engine::Vector3::cross(right, travel);
    // For a rising path the double cross product points down: travel (3, 4, 0) gives (48, -36, 0),
    // flipped and scaled to (-0.8, 0.6, 0).
    if (end.y > start.y) up = -up;
    const float length = up.magnitude();
    // A vertical path has no level part, so the vector is zero and the flight stays straight.
    const engine::Vector3 unit = length > 1e-5f ? up * (1.f / length) : engine::Vector3::zero();
    return p + unit * bulge;
}

}  // namespace Hexa
