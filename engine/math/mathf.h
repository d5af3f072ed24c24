// Scalar helpers shared by every engine module: clamping, interpolation, angle arithmetic (degrees),
// critically damped smoothing, Perlin noise, and float-to-int conversions that are defined for every
// input (NaN and out-of-range values saturate instead of invoking undefined behaviour).
#pragma once

#include <cmath>
#include <limits>

namespace engine::mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), not the machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float abs(float f) {
    return std::fabs(f);
}
inline int abs(int v) {
    return v < 0 ? -v : v;
}
inline constexpr float min(float a, float b) {
    return a < b ? a : b;
}
inline constexpr float max(float a, float b) {
    return a > b ? a : b;
}
inline constexpr int min(int a, int b) {
    return a < b ? a : b;
}
inline constexpr int max(int a, int b) {
    return a > b ? a : b;
}

// NaN passes through unchanged.
inline constexpr float clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
inline constexpr int clamp(int value, int lo, int hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}
inline constexpr float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

inline constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline constexpr float inverseLerp(float a, float b, float value) {
    return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
}

// 1 for zero and positive values, -1 for negative ones.
inline constexpr float sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Steps current toward target by at most maxDelta, never past it. A negative maxDelta moves away.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// Wraps t into [0, length].
inline float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Bounces t back and forth between 0 and length.
inline float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The shortest signed difference from current to target, in (-180, 180].
inline float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Interpolates angles along the shorter way round; t is clamped to [0, 1].
inline float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}
// Like moveTowards, taking the shorter way round the circle.
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

// Hermite interpolation between from and to; t is clamped to [0, 1].
inline constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// True when a and b differ by less than one part in a million of the larger, or by less than eight
// denormal steps near zero. NaN is never approximately anything.
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < max(1e-6f * max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Critically damped spring toward target (the game-programming-gems approximation of exp). velocity is
// the caller's state between calls. The result never passes target; maxSpeed caps the approach speed.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Improved Perlin noise sampled on the z = 0 plane, mapped from [-1, 1] to about [0, 1]. Integer
// lattice points give exactly 0.5. Deterministic and identical on every platform.
float perlinNoise(float x, float y);

// Rounds to the nearest integer, ties to the even one. Infinities and NaN come back unchanged.
float roundHalfEven(float f);
// Truncates toward zero like a cast, but NaN gives 0 and values beyond the int range clamp to it.
int saturatingToInt(float f);
inline int roundToInt(float f) {
    return saturatingToInt(roundHalfEven(f));
}
inline int floorToInt(float f) {
    return saturatingToInt(std::floor(f));
}
inline int ceilToInt(float f) {
    return saturatingToInt(std::ceil(f));
}
inline float round(float f) {
    return roundHalfEven(f);
}

inline constexpr bool isPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
// The smallest power of two >= value; 0 for value <= 0 and for values above 2^30 (none fits an int).
int nextPowerOfTwo(int value);
// The power of two nearest value (the lower one on a tie); 0 for value <= 0.
int closestPowerOfTwo(int value);

// The sRGB transfer curve, per channel.
float gammaToLinear(float value);
float linearToGamma(float value);

}  // namespace engine::mathf
