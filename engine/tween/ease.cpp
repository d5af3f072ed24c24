/*
 * Maps a progress t, normally 0 to 1, to an eased fraction, which easedValue then uses to blend
 * two numbers. The functions keep no changing state, so the result depends on the arguments alone.
 * Only the bounce and flash curves clamp t; the others apply their formula to whatever they get.
 * Elastic, back and flash curves take their shape from EaseOptions.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal curvature. 7.5625 is 2.75 squared, so the first arc reaches 1 exactly at
// t = 1/2.75, and each later arc is shifted to start and end at 1, with its low point at 0.75,
// 0.9375 or 0.984375. For t = 0.5 the second arc gives 7.5625 * 0.04545² + 0.75, about 0.766.
// Callers clamp t first.
float outBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// Amplitude below 1 cannot reach the end value, so it is raised to 1 (phase shift a quarter period).
void elasticShape(const EaseOptions& o, float defaultPeriod, float& amplitude, float& period, float& shift) {
    period = o.period > 0.0f ? o.period : defaultPeriod;
    amplitude = o.amplitude;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        // Picks the shift at which amplitude * sin(shift * 2pi / period) is 1, so the out curve
        // starts at 0 whatever the amplitude. The quarter period above is the same formula at
        // amplitude 1.
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
}

// Half-swings alternate between rising (0 to 1) and falling (1 to 0); `shape` eases each one.
float flash(float t, int flashes, Ease kind) {
    const int n = flashes < 1 ? 1 : flashes;
    const float s = clamp01(t) * float(n);
    int i = int(std::floor(s));
    // At t = 1 the floor gives n, one past the last swing; stepping back makes u = 1, the end of
    // that swing. An odd count therefore finishes at 1 and an even count at 0.
    if (i >= n) i = n - 1;
    const float u = s - float(i);
    float shaped = u;
    switch (kind) {
        case Ease::InFlash:
            shaped = u * u;
            break;
        case Ease::OutFlash:
            shaped = 1.0f - (1.0f - u) * (1.0f - u);
            break;
        case Ease::InOutFlash:
            shaped = u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
            break;
        default:
            break;
    }
    // With 4 flashes and t = 0.3, s is 1.2: swing 1 at u = 0.2, which falls, so the plain Flash
    // curve gives 0.8.
    return (i % 2 == 0) ? shaped : 1.0f - shaped;
}

}  // namespace

float evaluate(Ease ease, float t) {
    static const EaseOptions defaults;
    return evaluate(ease, t, defaults);
}

float evaluate(Ease ease, float t, const EaseOptions& o) {
    switch (ease) {
        case Ease::Unset:
            // kDefaultEase has to be a concrete curve, as Unset would recurse without end.
            return evaluate(kDefaultEase, t, o);
        case Ease::Linear:
            return t;

        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);

        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            // Meets the first half at 0.5 when t = 0.5 and reaches 1 at t = 1.
            return -2.0f * t * t + 4.0f * t - 1.0f;

        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // Remaps the second half to u from -1 to 0, so the curve lands on 1 as u reaches 0.
            // For t = 0.75, u is -0.5 and the result 0.9375.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }

        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            // An even power of the negative u is positive, so it is subtracted here, where the
            // cubic and quintic forms add theirs.
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 1.0f - 0.5f * u * u * u * u;
        }

        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }

        // The exact ends are special-cased: 2^-10 would otherwise leave a 0.1% step at 0 and 1.
        case Ease::InExpo:
            return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
            return 0.5f * (2.0f - std::exp2(-20.0f * t + 10.0f));

        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }

        case Ease::InElastic: {
            // The ends are returned as they are, because the decaying exponential is still about
            // 0.001 there and would leave a small offset.
            if (t == 0.0f || t == 1.0f) return t;
            float a, p, s;
            elasticShape(o, kElasticPeriod, a, p, s);
            const float u = t - 1.0f;
            return -(a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            float a, p, s;
            elasticShape(o, kElasticPeriod, a, p, s);
            return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            float a, p, s;
            elasticShape(o, kElasticInOutPeriod, a, p, s);
            // u runs from -1 to 1. At u = 0 the sine term equals -1 / a, so both halves give 0.5
            // and join without a jump.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
            return 0.5f * a * std::exp2(-10.0f * u) * std::sin((u - s) * kTwoPi / p) + 1.0f;
        }

        case Ease::InBack: {
            const float s = o.overshoot;
            // Dips below 0 while t is under s / (s + 1), for a positive overshoot, then climbs to
            // 1.
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = o.overshoot;
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = o.overshoot * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }

        case Ease::InBounce:
            // The out curve mirrored in both time and value; the in-out form below joins a
            // half-size copy of each at 0.5.
            return 1.0f - outBounce(1.0f - clamp01(t));
        case Ease::OutBounce:
            return outBounce(clamp01(t));
        case Ease::InOutBounce: {
            const float c = clamp01(t);
            if (c < 0.5f) return 0.5f * (1.0f - outBounce(1.0f - 2.0f * c));
            return 0.5f * outBounce(2.0f * c - 1.0f) + 0.5f;
        }

        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return flash(t, o.flashes, ease);
    }
    // Reached only by a value that no case handles, which is then treated as linear.
    return t;
}

float easedValue(Ease ease, float from, float to, float t, const EaseOptions& options) {
    // The result is not limited to the range between from and to: back and elastic curves can pass
    // either end. With InQuad, from 10 to 20 at t = 0.5 gives 12.5.
    return from + (to - from) * evaluate(ease, t, options);
}

}  // namespace engine
