// The shapes behind the special tweens (shake, punch, jump, path, fast Euler turns), as pure functions of
// normalised time t (0 at the start, 1 at the end), so they can be checked without the tween machinery.
#pragma once

#include <cstdint>

#include "engine/math/vector3.h"

namespace engine::tween_math {

// Per axis, the turn from `start` to `end` degrees the short way round, each in (-180, 180].
Vector3 shortestEulerChange(Vector3 start, Vector3 end);

struct ShakeShape {
    Vector3 strength{1, 1, 1};
    int shakes = 1;         // displaced points between the start and the final return to zero
    float randomness = 90;  // degrees a direction may stray from the reverse of the first one
    bool fadeOut = true;    // the displacements shrink linearly toward the end
    bool planar = false;    // directions stay in the xy plane
    uint64_t seed = 0;
};
// How many displaced points a shake of `vibrato` shakes per second gets (at least one).
int shakeCount(float duration, int vibrato);
// Offset from the start: a polyline from zero through `shakes` points and back to zero, each leg the same
// length of time. Every point lies in a direction roughly opposite the previous one, scaled per axis by
// strength. Deterministic for a seed.
Vector3 shakeOffset(const ShakeShape& shape, float t);

// Offset from the start: `vibrato` half-swings of sin(pi * vibrato * t) toward `punch`, shrinking linearly
// to zero at t = 1; the swings back past the start are scaled by elasticity (0..1).
Vector3 punchOffset(Vector3 punch, int vibrato, float elasticity, float t);

// From `from` to `to` in a straight line (t unclamped), with `jumps` hops of height `power` added to y.
Vector3 jumpPoint(Vector3 from, Vector3 to, float power, int jumps, float t);

// Fills cumulative[i] with the length of the polyline from points[0] to points[i].
void pathLengths(const Vector3* points, int count, float* cumulative);
// The point at fraction t (clamped to 0..1) of the polyline's length: constant speed along it.
Vector3 pathPoint(const Vector3* points, const float* cumulative, int count, float t);

// A well-mixed 64-bit value for a seed and a counter (splitmix64).
uint64_t mix(uint64_t seed, uint64_t counter);

}  // namespace engine::tween_math
