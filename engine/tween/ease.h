// Easing curves: pure functions of normalised time, shared by tweens and by any code that wants an eased
// value without a tween. evaluate(ease, t) maps elapsed fraction t to eased progress: 0 at t = 0 and 1 at
// t = 1 for every curve (Flash curves with an even flash count end back at 0). t is not clamped: the
// polynomial, sine, expo and circ curves continue their formulas outside 0..1 (circ gives NaN where its
// root has none); Back and Elastic overshoot inside 0..1 by design; Bounce and Flash clamp t.
//
// The library default ease, used by every tween that is not given one and by Ease::Unset, is
// kDefaultEase (OutQuad: quick start, gentle stop). Sequences are the exception: their own ease starts as
// Linear so that their entries keep their timing. Content names the curves by their enumerator names
// (registered in tween_types.h).
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Unset,  // the library default (kDefaultEase)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = int(Ease::InOutFlash) + 1;

// How far Back curves swing past their ends (10% overshoot for In/Out; InOut scales it by 1.525).
inline constexpr float kBackOvershoot = 1.70158f;
// Elastic defaults: period 0.3 for In/Out and 0.45 (0.3 x 1.5) for InOut.
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = 0.45f;

struct EaseOptions {
    float overshoot = kBackOvershoot;  // Back curves
    float amplitude = 1.0f;            // Elastic: peak of the swing; values below 1 act as 1
    float period = 0.0f;               // Elastic: length of one swing in t; 0 picks the curve's default
    int flashes = 3;  // Flash curves: half-swings between 0 and 1 (odd ends at 1); at least 1
};

float evaluate(Ease ease, float t);
float evaluate(Ease ease, float t, const EaseOptions& options);

// from + (to - from) * evaluate(ease, t): the value a tween from `from` to `to` shows at fraction t.
float easedValue(Ease ease, float from, float to, float t, const EaseOptions& options = {});

}  // namespace engine
