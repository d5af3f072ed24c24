/*
 * Computes displacements, hops and polyline positions from plain arguments, keeping no state
 * between calls. Shake points are rebuilt on demand from a seed and a point index, so a shape
 * gives the same offset at a given t in whatever order it is sampled. Shake and punch offsets are
 * exactly zero at both ends, so a caller can add them to a start value and finish on it. pathPoint
 * needs a table that pathLengths has filled for the same points.
 */
#include "engine/tween/tween_math.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine::tween_math {
namespace {

float shortestAngle(float start, float end) {
    // fmod keeps the sign of the difference, so both sides need folding: from 350 to 10 gives
    // -340, which becomes 20. Exactly -180 becomes 180, so a half turn has one fixed direction.
    float d = std::fmod(end - start, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Uniform in [-1, 1] for (seed, counter).
float signedUnit(uint64_t seed, uint64_t counter) {
    // The shift leaves 53 bits, which a double holds exactly; the scale maps them to 0..2 before 1
    // is taken off.
    return float(double(mix(seed, counter) >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

}  // namespace

uint64_t mix(uint64_t seed, uint64_t counter) {
    uint64_t z = seed + (counter + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Vector3 shortestEulerChange(Vector3 start, Vector3 end) {
    return {shortestAngle(start.x, end.x), shortestAngle(start.y, end.y), shortestAngle(start.z, end.z)};
}

int shakeCount(float duration, int vibrato) {
    const float n = std::round(duration * float(vibrato));
    // The upper bound is applied before the cast, since converting a float too large for int is
    // undefined. 0.25 s at 10 per second gives 2.5, rounded to 3.
    return n < 1.0f ? 1 : (n > 100000.0f ? 100000 : int(n));
}

namespace {

// Point k of the shake polyline: 0 at both ends, displaced for 1 <= k <= shakes.
Vector3 shakePoint(const ShakeShape& s, int k) {
    if (k <= 0 || k > s.shakes) return Vector3::zero();
    Vector3 first;
    if (s.planar) {
        const float a = signedUnit(s.seed, 0) * mathf::PI;
        first = {std::cos(a), std::sin(a), 0.0f};
    } else {
        // Uniform on the sphere: z uniform in [-1, 1], angle about z uniform.
        const float z = signedUnit(s.seed, 0);
        const float a = signedUnit(s.seed, 1) * mathf::PI;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        first = {r * std::cos(a), r * std::sin(a), z};
    }
    const Vector3 base = (k % 2 == 1) ? first : -first;
    // Each point owns three counters from 3k on; k is at least 1, so they never meet counters 0
    // and 1, which chose the first direction.
    const uint64_t c = uint64_t(k) * 3;
    Quaternion stray;
    if (s.planar) {
        stray = Quaternion::euler(0.0f, 0.0f, signedUnit(s.seed, c + 2) * s.randomness);
    } else {
        stray =
            Quaternion::euler(signedUnit(s.seed, c) * s.randomness, signedUnit(s.seed, c + 1) * s.randomness,
                              signedUnit(s.seed, c + 2) * s.randomness);
    }
    // With 4 shakes the factors are 1, 0.75, 0.5 and 0.25.
    const float fade = s.fadeOut ? float(s.shakes - k + 1) / float(s.shakes) : 1.0f;
    return Vector3::scale(stray * base, s.strength) * fade;
}

}  // namespace

Vector3 shakeOffset(const ShakeShape& shape, float t) {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::zero();
    const int legs = shape.shakes + 1;
    const float s = t * float(legs);
    // For t just below 1 the product can round up to `legs`; the min keeps it on the last leg.
    const int i = std::min(int(s), legs - 1);
    return Vector3::lerpUnclamped(shakePoint(shape, i), shakePoint(shape, i + 1), s - float(i));
}

Vector3 punchOffset(Vector3 punch, int vibrato, float elasticity, float t) {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::zero();
    const int v = vibrato < 1 ? 1 : vibrato;
    float wave = std::sin(mathf::PI * float(v) * t);
    if (wave < 0.0f) wave *= mathf::clamp01(elasticity);
    return punch * (wave * (1.0f - t));
}

Vector3 jumpPoint(Vector3 from, Vector3 to, float power, int jumps, float t) {
    Vector3 p = Vector3::lerpUnclamped(from, to, t);
    const float c = mathf::clamp01(t);
    if (c > 0.0f && c < 1.0f) {
        const float hops = c * float(jumps < 1 ? 1 : jumps);
        const float u = hops - std::floor(hops);
        // The parabola peaks at u = 0.5: with 2 jumps, t = 0.25 gives hops = 0.5 and adds exactly
        // `power`.
        p.y += power * 4.0f * u * (1.0f - u);
    }
    return p;
}

void pathLengths(const Vector3* points, int count, float* cumulative) {
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (i > 0) total += Vector3::distance(points[i - 1], points[i]);
        cumulative[i] = total;
    }
}

Vector3 pathPoint(const Vector3* points, const float* cumulative, int count, float t) {
    if (count <= 0) return Vector3::zero();
    const float total = cumulative[count - 1];
    if (count == 1 || !(total > 0.0f)) return points[0];
    const float d = mathf::clamp01(t) * total;
    // First point whose distance is at least d; the segment ends there.
    const int hi = int(std::lower_bound(cumulative, cumulative + count, d) - cumulative);
    if (hi <= 0) return points[0];
    if (hi >= count) return points[count - 1];
    const float len = cumulative[hi] - cumulative[hi - 1];
    // With cumulative lengths 0, 3, 10 and t = 0.5, d is 5, hi is 2 and u is (5 - 3) / 7.
    const float u = len > 0.0f ? (d - cumulative[hi - 1]) / len : 1.0f;
    return Vector3::lerpUnclamped(points[hi - 1], points[hi], u);
}

}  // namespace engine::tween_math
