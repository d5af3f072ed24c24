/*
 * Builds keyframed curves and evaluates them by binary search and Hermite interpolation. The
 * constructor, setKeys() and addKey() keep keys_ sorted by time, which evaluate() relies on; code
 * that fills the keys directly must call sortKeys() afterwards.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    sortKeys();
}

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two keys at the same time have no slope; 0 avoids the division.
    const float slope = span != 0.f ? (valueEnd - valueStart) / span : 0.f;
    return AnimationCurve({{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.f, 0.f}, {timeEnd, value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

void AnimationCurve::sortKeys() {
    // Stable, because the order of keys at equal times matters: the earlier one ends the segment
    // before the step, the later one starts the segment after it.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    sortKeys();
}

int AnimationCurve::addKey(Keyframe key) {
    // A new key goes after existing keys of the same time, as the stable sort would leave it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = keys_.insert(it, key);
    return int(it - keys_.begin());
}

int AnimationCurve::addKey(float time, float value) {
    return addKey(Keyframe{time, value, 0.f, 0.f});
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads the first key
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment whose end key is the first one after `time`.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave a time strictly between the first and last key, so the search cannot
    // return begin or end and both neighbours exist.
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    // Infinite tangents mark a constant step.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2.f * t3 - 3.f * t2 + 1.f;
    const float h10 = t3 - 2.f * t2 + t;
    const float h01 = -2.f * t3 + 3.f * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per second while t runs from 0 to 1, so they are scaled by span. From
    // (0, 0) to (2, 4) with both tangents 2, time 0.5 gives t = 0.25 and 0.5625 + 0.625 - 0.1875 =
    // 1, on the straight line; flat tangents would give 0.625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
