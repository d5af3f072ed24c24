/*
 * Implements the longer scalar helpers: spring smoothing, gradient noise, rounding, powers of two
 * and the sRGB curve. The functions keep no state; smoothDamp's velocity belongs to the caller.
 * Noise hashes the four corners of a lattice cell through a fixed table and blends their
 * gradients, so equal inputs repeat the same value.
 */
#include "engine/math/mathf.h"

#include <climits>
#include <cstdint>

namespace engine::mathf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    // Speed is capped by limiting the distance the spring sees. The target is moved to match that
    // shortened distance, while goal keeps the real one for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Landing on or past the goal stops there; a zero step at the goal must not leave NaN behind.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

namespace {

// Ken Perlin's reference permutation, repeated so corner lookups never wrap.
constexpr unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int perm(int i) {
    // The mask makes the table periodic, so sums past 255 can be passed directly: 256 reads entry
    // 0.
    return kPermutation[i & 255];
}

float fade(float t) {
    // Runs from 0 to 1 with zero slope at both ends, so neighbouring cells join without a crease;
    // 0.5 maps to 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The reference gradient set with z = 0.
float grad(int hash, float x, float y) {
    // The low four bits choose the gradient, bits 0 and 1 the signs. Hash 5 takes u = x and v = 0,
    // and its set bit 0 makes the result -x.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// floor(f) modulo 256, defined for any finite float.
int latticeCell(float floored) {
    const double d = floored;
    // Reducing before the cast keeps huge coordinates within int range. For -1 the floor is -1,
    // giving -1 + 256 = 255.
    return static_cast<int>(d - 256.0 * std::floor(d / 256.0)) & 255;
}

}  // namespace

float perlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int cx = latticeCell(fx);
    const int cy = latticeCell(fy);
    x -= fx;
    y -= fy;
    const float u = fade(x);
    const float v = fade(y);
    // a and b hash the left and right columns; adding 1 to either selects the upper row.
    const int a = perm(cx) + cy;
    const int b = perm(cx + 1) + cy;
    const int aa = perm(a), ab = perm(a + 1), ba = perm(b), bb = perm(b + 1);
    // Blends along x on both rows, then along y. On a lattice point both weights and the first
    // corner's offset are 0, so n is 0 and the result 0.5.
    const float n =
        lerpUnclamped(lerpUnclamped(grad(perm(aa), x, y), grad(perm(ba), x - 1.0f, y), u),
                      lerpUnclamped(grad(perm(ab), x, y - 1.0f), grad(perm(bb), x - 1.0f, y - 1.0f), u), v);
    return (n + 1.0f) * 0.5f;
}

float roundHalfEven(float f) {
    // Infinity minus its own floor would be NaN, so non-finite values leave early.
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float fraction = f - lower;  // exact for every float
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // Only exact ties arrive here: 2.5 has the even lower 2 and stays there, 3.5 goes up to 4, and
    // -2.5 has lower -3 and goes to -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int saturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    // INT_MAX has no exact float form, so the bound is 2^31, the first float too large to cast.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

int nextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting 1 lets exact powers map to themselves. The shifts then copy the top bit into all
    // lower ones: 20 becomes 19, then 31, and the result is 32.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int closestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // No larger power fits an int, and nextPowerOfTwo would return 0 above this bound.
    if (value >= (1 << 30)) return 1 << 30;
    const int upper = nextPowerOfTwo(value);
    const int lower = upper == value ? value : upper >> 1;
    // The strict comparison sends ties down: 6 lies 2 from both 8 and 4 and gives 4, while 7 gives
    // 8.
    return upper - value < value - lower ? upper : lower;
}

float gammaToLinear(float value) {
    // Negative values take the linear branch, so pow never gets a negative base; linearToGamma
    // splits the same way.
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float linearToGamma(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine::mathf
