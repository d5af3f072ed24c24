/*
 * Draws numbers, points, rotations and colours from one Random object, built on first use, so each
 * draw shifts what later calls return. value() feeds the float range() and colorHSV(). The shape
 * functions instead draw signedUnit() coordinates until a point is accepted, so the number of
 * draws they use varies.
 */
#include "engine/random/rand.h"

#include "engine/random/random.h"

namespace engine {

namespace {

Random& state() {
    static Random generator;
    return generator;
}

// Uniform in [-1, 1).
float signedUnit() {
    return state().nextFloat() * 2.0f - 1.0f;
}

}  // namespace

void Rand::initState(uint64_t seed) {
    // If this is the first use, state() still builds the default generator, taking one identifier
    // from the Guid source, before it is replaced.
    state() = Random(seed);
}

float Rand::unitFromBits(uint32_t bits) {
    // Dividing by 2^24 - 1 rather than 2^24 lets 1 come out; 24 bits fit a float without rounding.
    return float(bits >> 8) / 16777215.0f;
}

float Rand::rangeAt(float minInclusive, float maxInclusive, float t) {
    // Weighted sum rather than min + (max - min) * t: exact at both ends and no overflow of the span.
    const float v = minInclusive * (1.0f - t) + maxInclusive * t;
    // The bounds are sorted because the arguments may be reversed: rangeAt(5, 2, 0.5) clamps 3.5
    // to [2, 5].
    return mathf::clamp(v, mathf::min(minInclusive, maxInclusive), mathf::max(minInclusive, maxInclusive));
}

float Rand::value() {
    return unitFromBits(state().nextUInt());
}

float Rand::range(float minInclusive, float maxInclusive) {
    return rangeAt(minInclusive, maxInclusive, value());
}

int Rand::range(int minInclusive, int maxExclusive) {
    return state().next(minInclusive, maxExclusive);
}

Vector2 Rand::insideUnitCircle() {
    for (;;) {
        // Braces evaluate left to right, so the first component gets the first draw on every
        // compiler. About 79% of tries pass.
        const Vector2 p{signedUnit(), signedUnit()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Rand::insideUnitSphere() {
    for (;;) {
        const Vector3 p{signedUnit(), signedUnit(), signedUnit()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Rand::onUnitSphere() {
    for (;;) {
        const Vector3 p{signedUnit(), signedUnit(), signedUnit()};
        const float sqr = p.sqrMagnitude();
        // Points too near the centre have no reliable direction.
        if (sqr <= 1.0f && sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Quaternion Rand::rotation() {
    // A uniform point in the 4D ball, projected onto its surface, is a uniform rotation.
    for (;;) {
        const Quaternion q{signedUnit(), signedUnit(), signedUnit(), signedUnit()};
        const float sqr = Quaternion::dot(q, q);
        // About three tries in ten land in the 4D ball; the lower bound keeps the division below
        // away from zero length.
        if (sqr <= 1.0f && sqr > 1e-4f) {
            const float inv = 1.0f / std::sqrt(sqr);
            return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
        }
    }
}

Color Rand::colorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                     float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the draw order. Alpha draws even when its bounds are equal, so a
    // call takes four draws whatever its arguments.
    const float h = mathf::lerp(hueMin, hueMax, value());
    const float s = mathf::lerp(saturationMin, saturationMax, value());
    const float v = mathf::lerp(valueMin, valueMax, value());
    Color c = Color::hsvToRgb(h, s, v, true);
    c.a = mathf::lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
